/*
 * Holds the elements of the reward track and turns their clicks into view events. Awake looks up
 * the fixed elements by name and sets RootElement last; OnEnable connects taps and safe-area
 * insets only if that succeeded. AddTier creates a row, fills it from the tier's config and
 * appends its parts to Rows and to six lists with the same index, and ClearTiers empties them
 * together. A card tap recovers its tier from the row's name and leaves through Send, as the other
 * taps do.
 */
#include "menu/BattlePassViewElements.h"

#include <charconv>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITemplate.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BattlePassViewElements);

namespace {

constexpr const char* LineFirst = "battle-pass-scroll-line--first";
constexpr const char* LineLast = "battle-pass-scroll-line--last";
constexpr const char* IconCoins = "battle-pass-item__icon--coins";
constexpr const char* IconParts = "battle-pass-item__icon--parts";
constexpr const char* IconMaterials = "battle-pass-item__icon--materials";
constexpr const char* IconBlaster = "battle-pass-item__icon--blaster";
constexpr const char* PatternCoins = "battle-pass-item__pattern--coins";
constexpr const char* PatternParts = "battle-pass-item__pattern--parts";
constexpr const char* PatternMaterials = "battle-pass-item__pattern--materials";

// Materials are shown as a count, so an amount of 5 reads "5X", while 500 coins read "500".
// Clearing the inline display undoes an earlier None and leaves visibility to the style sheet.
void SetAmount(pb::Label& label, const BattlePassRewardConfig& reward) {
  if (reward.RewardType == BattlePassRewardType::None) {
    label.SetDisplay(pb::DisplayStyle::None);
    return;
  }
  label.ClearStyle(pb::StyleProperty::Display);
  label.SetText(reward.RewardType == BattlePassRewardType::Materials ? std::to_string(reward.Amount) + "X"
                                                                     : std::to_string(reward.Amount));
}

void SetIcon(pb::VisualElement& icon, const BattlePassRewardConfig& reward) {
  // Clears every icon class first, so an icon that is set again does not keep the class of its
  // former reward.
  for (const char* c : {IconCoins, IconParts, IconMaterials, IconBlaster}) icon.RemoveClass(c);
  switch (reward.RewardType) {
    case BattlePassRewardType::None:
      icon.SetDisplay(pb::DisplayStyle::None);
      return;
    case BattlePassRewardType::Coins:
    case BattlePassRewardType::Parts:
      icon.SetDisplay(pb::DisplayStyle::Flex);
      // Drops an inline thumbnail left by a material reward, which would otherwise take precedence
      // over the image from the class.
      icon.ClearStyle(pb::StyleProperty::BackgroundImage);
      icon.AddClass(reward.RewardType == BattlePassRewardType::Coins ? IconCoins : IconParts);
      return;
    case BattlePassRewardType::Materials:
      icon.SetDisplay(pb::DisplayStyle::Flex);
      if (reward.Material) icon.SetBackgroundImage(reward.Material->Thumbnail);
      // A material reward without an asset sets no thumbnail and falls back to the general
      // materials class.
      icon.AddClass(reward.Material && reward.Material->Type == "BLASTER" ? IconBlaster : IconMaterials);
      return;
  }
}

// One pattern serves the whole card, so two rewards are ranked: materials, then coins, then parts.
// Coins with materials give the materials pattern; two empty rewards give none.
void SetPattern(pb::VisualElement& pattern, BattlePassRewardType a, BattlePassRewardType b) {
  for (const char* c : {PatternCoins, PatternParts, PatternMaterials}) pattern.RemoveClass(c);
  auto either = [&](BattlePassRewardType t) { return a == t || b == t; };
  if (either(BattlePassRewardType::Materials))
    pattern.AddClass(PatternMaterials);
  else if (either(BattlePassRewardType::Coins))
    pattern.AddClass(PatternCoins);
  else if (either(BattlePassRewardType::Parts))
    pattern.AddClass(PatternParts);
}

}  // namespace

void BattlePassViewElements::Awake() {
  // The order must match the values of BattlePassItemColor, because SetColor uses the enum value
  // as an index into this list.
  _colorClasses = {"battle-pass-item--grey", "battle-pass-item--gold",   "battle-pass-item--green",
                   "battle-pass-item--blue", "battle-pass-item--purple", "battle-pass-item--aqua"};
  auto root = FindRoot();
  View = Find(*root, "battle-pass-view");
  Container = Find(*View, "battle-pass-container");
  Background = Find(*View, "background");
  Header = Find(*View, "header");
  Banner = Find<pb::Button>(*Header, "banner");
  CoreCounter = Find<pb::Button>(*Header, "core-counter");
  PrevTierLabel = Find<pb::Label>(*Header, "prev-tier-label");
  NextTierLabel = Find<pb::Label>(*Header, "next-tier-label");
  CoreCounterLabel = Find<pb::Label>(*Header, "core-counter-label");
  Progress = Find(*Header, "progress");
  ScrollView = Find<pb::ScrollView>(*View, "scroll-view");
  RowContainer = Find(*ScrollView, "row-container");
  UnlockRow = Find(*RowContainer, "unlock-row");
  UnlockButton = Find<pb::Button>(*UnlockRow, "unlock-button");
  BonusItem = Find<pb::Button>(*ScrollView, "bonus-item");
  BonusPattern = Find(*BonusItem, "pattern");
  BonusBadge = Find(*BonusItem, "badge");
  BonusGlow = Find(*BonusItem, "glow");
  BonusDescription = Find<pb::Label>(*BonusItem, "description");
  Footer = Find(*View, "footer");
  // Names such as "mid" and "right-free" occur under both the footer and the safe area, so each
  // search starts from its own parent.
  FooterMid = Find(*Footer, "mid");
  FooterRightFree = Find(*Footer, "right-free");
  FooterRightPremium = Find(*Footer, "right-premium");
  CloseButton = Find<pb::Button>(*Footer, "close-button");
  ValueBadge = Find(*Footer, "value-badge");
  PurchaseButton = Find<pb::Button>(*View, "purchase-button");
  PurchasePattern = Find(*PurchaseButton, "bg-pattern");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  SafeAreaMid = Find(*SafeAreaBottom, "mid");
  SafeAreaRightFree = Find(*SafeAreaBottom, "right-free");
  SafeAreaRightPremium = Find(*SafeAreaBottom, "right-premium");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void BattlePassViewElements::Send(const std::function<void(IBatltePassViewEvents&)>& call) {
  GetGameObject().SendMessage<IBatltePassViewEvents>(call);
}

// Keeps the content clear of the screen's unsafe edges. It runs on each geometry change of the
// root, so new insets are picked up with a new layout; without a panel the last values stay.
void BattlePassViewElements::ApplyInsets() {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  const float top = panel->SafeAreaTopInset();
  const float bottom = panel->SafeAreaBottomInset();
  Container->SetMarginTop(pb::StyleLength::Px(top));
  SafeAreaBottom->SetHeight(pb::StyleLength::Px(bottom));
  Background->SetPaddingTop(pb::StyleLength::Px(top));
  Background->SetPaddingBottom(pb::StyleLength::Px(bottom));
}

void BattlePassViewElements::OnEnable() {
  // RootElement stands for a complete lookup, so past this test the elements below can be
  // dereferenced.
  if (!RootElement) return;
  _listeners.push_back(
      RootElement->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) { ApplyInsets(); }));
  // The member pointer is captured by value because `tap` has returned long before a click
  // arrives, and a reference to its parameter would dangle.
  auto tap = [this](pb::VisualElement& element, void (IBatltePassViewEvents::*event)()) {
    _listeners.push_back(element.OnClick.Subscribe(
        [this, event](const pb::ClickEvent&) { Send([event](IBatltePassViewEvents& e) { (e.*event)(); }); }));
  };
  tap(*CloseButton, &IBatltePassViewEvents::OnCloseClick);
  tap(*PurchaseButton, &IBatltePassViewEvents::OnPurchaseClick);
  tap(*UnlockButton, &IBatltePassViewEvents::OnUnlockClick);
  tap(*BonusItem, &IBatltePassViewEvents::OnBonusClick);
  tap(*Banner, &IBatltePassViewEvents::OnInfoClick);
  tap(*CoreCounter, &IBatltePassViewEvents::OnInfoClick);
}

void BattlePassViewElements::OnDisable() {
  _listeners.clear();
}

// Empties Rows and the parallel lists together, since an index must mean the same tier in all of
// them. Card subscriptions have a list of their own, so a rebuild drops them without touching the
// taps on the fixed buttons.
void BattlePassViewElements::ClearTiers() {
  Rows.clear();
  for (auto* list : {&FreePatterns, &PremiumPatterns, &FreeBadges, &PremiumBadges, &FreeGlows, &PremiumGlows})
    list->clear();
  _rowListeners.clear();
  if (!RowContainer) return;
  // Runs backwards so that a removal does not shift the children still to be visited. The unlock
  // row is kept because it is looked up once in Awake and reused; any other child goes, whether
  // AddTier made it or not.
  for (int i = RowContainer->ChildCount() - 1; i >= 0; --i)
    if (RowContainer->ChildAt(i) != UnlockRow) RowContainer->RemoveAt(i);
}

void BattlePassViewElements::OnCardClick(const pb::VisualElement& card) {
  // The card's third ancestor is its row, named after the tier.
  const pb::VisualElement* row = &card;
  // Depends on the depth of the row template: a wrapper added between card and row would make this
  // stop at the wrong element.
  for (int i = 0; i < 3 && row; ++i) row = row->GetParent();
  if (!row) return;
  const std::string& name = row->GetName();
  // Everything after the first dash must be the number, so the row prefix has to end in its only
  // dash. An ending of "-12" gives tier 12, while "-12a" is dropped because parsing stops before
  // the end, and a bare "-" because there are no digits.
  const size_t dash = name.find('-');
  if (dash == std::string::npos) return;
  int tier = 0;
  const char* first = name.data() + dash + 1;
  const char* last = name.data() + name.size();
  auto [end, error] = std::from_chars(first, last, tier);
  if (error != std::errc() || end != last) return;
  const bool premium = card.GetName() == "premium-item";
  Send([&](IBatltePassViewEvents& e) { e.OnClaimReward(tier, premium); });
}

// Must be called in index order, because the row's place in the lists comes from the order of
// calls while its name comes from `index`. The row is appended after the unlock row, which the
// controller moves into place when it binds.
void BattlePassViewElements::AddTier(const BattlePassTierConfig& tier, int index, int count) {
  auto row = pb::UITemplate::Load(_rowTemplate)->Instantiate();
  row->SetName(RowPrefix + std::to_string(index));
  row->AddClass("battle-pass-scroll-row");
  RowContainer->Add(row);

  BattlePassRow parts;
  parts.Row = row;
  parts.Line = Find(*row, "line");
  parts.Line->RemoveClass(LineFirst);
  parts.Line->RemoveClass(LineLast);
  if (index == 0)
    parts.Line->AddClass(LineFirst);
  else if (index == count - 1)
    parts.Line->AddClass(LineLast);
  parts.TierLabel = Find<pb::Label>(*row, "tier-label");
  // Shown from one, though the row's name counts from zero: index 0 reads "1".
  parts.TierLabel->SetText(std::to_string(index + 1));

  // Builds one card of the row. The free card has a single reward, so its Icon2 and Text2 stay
  // null and must not be used. The column is searched first, then the card inside it; the card's
  // name is also how OnCardClick tells premium from free.
  auto card = [&](const char* column, const char* name, bool premium) {
    BattlePassCard c;
    c.Button = Find<pb::Button>(*Find(*row, column), name);
    auto top = Find(*c.Button, "top");
    auto bottom = Find(*c.Button, "bottom");
    c.Icon1 = Find(*top, "icon-1");
    c.Text1 = Find<pb::Label>(*bottom, "text-1");
    if (premium) {
      c.Icon2 = Find(*top, "icon-2");
      c.Text2 = Find<pb::Label>(*bottom, "text-2");
    }
    c.Pattern = Find(*c.Button, "pattern");
    c.Badge = Find(*c.Button, "badge");
    c.Glow = Find(*c.Button, "glow");
    // The handler takes a raw pointer, since a shared one stored with the button's own event would
    // let the button keep itself alive.
    pb::VisualElement* raw = c.Button.get();
    _rowListeners.push_back(
        c.Button->OnClick.Subscribe([this, raw](const pb::ClickEvent&) { OnCardClick(*raw); }));
    return c;
  };
  parts.Free = card("left", "free-item", false);
  parts.Premium = card("right", "premium-item", true);

  SetColor(*parts.Free.Button, tier.FreeColor);
  SetColor(*parts.Premium.Button, tier.PremiumColor);
  SetAmount(*parts.Free.Text1, tier.FreeReward);
  SetAmount(*parts.Premium.Text1, tier.PremiumReward1);
  SetAmount(*parts.Premium.Text2, tier.PremiumReward2);
  SetIcon(*parts.Free.Icon1, tier.FreeReward);
  SetIcon(*parts.Premium.Icon1, tier.PremiumReward1);
  SetIcon(*parts.Premium.Icon2, tier.PremiumReward2);
  SetPattern(*parts.Free.Pattern, tier.FreeReward.RewardType, BattlePassRewardType::None);
  SetPattern(*parts.Premium.Pattern, tier.PremiumReward1.RewardType, tier.PremiumReward2.RewardType);

  // Each list gets one entry per row: the animator takes its count from FreePatterns and uses the
  // same index in the others.
  FreePatterns.push_back(parts.Free.Pattern);
  PremiumPatterns.push_back(parts.Premium.Pattern);
  FreeBadges.push_back(parts.Free.Badge);
  PremiumBadges.push_back(parts.Premium.Badge);
  FreeGlows.push_back(parts.Free.Glow);
  PremiumGlows.push_back(parts.Premium.Glow);
  // Comes last because the move empties `parts`, which the lists above copy from.
  Rows.push_back(std::move(parts));
}

std::shared_ptr<pb::VisualElement> BattlePassViewElements::FindRow(int tier) const {
  if (!RowContainer) return nullptr;
  const std::string name = RowPrefix + std::to_string(tier);
  for (auto& child : RowContainer->Children())
    if (child->GetName() == name) return child;
  return nullptr;
}

// Finds the icon from which a claimed reward's effect starts. The result is null if the row, the
// card or the icon is missing.
std::shared_ptr<pb::VisualElement> BattlePassViewElements::FindOrigin(int tier, bool premium,
                                                                      bool secondary) const {
  auto row = FindRow(tier);
  if (!row) return nullptr;
  auto card = row->Q(premium ? "premium-item" : "free-item");
  if (!card) return nullptr;
  return card->Q(secondary ? "icon-2" : "icon-1");
}

void BattlePassViewElements::SetColor(pb::VisualElement& card, BattlePassItemColor color) const {
  // Each class changes only when it must: a card restyles only for a new colour.
  const auto index = static_cast<size_t>(color);
  for (size_t i = 0; i < _colorClasses.size(); ++i) card.EnableClass(_colorClasses[i], i == index);
}

void BattlePassViewElements::RemoveColor(pb::VisualElement& card) const {
  for (const auto& c : _colorClasses) card.RemoveClass(c);
}

}  // namespace planetbot
