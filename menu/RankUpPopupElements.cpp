/*
 * Looks up the popup's elements by name once, in Awake, and from then on hands them out as public
 * members. Between OnEnable and OnDisable it holds subscriptions that turn taps and the
 * container's transition end into IRankUpPopupEvents calls on its own game object. The unlock rows
 * are made on demand from a template, keyed by the unlock's id, and reused until they are cleared.
 * RootElement doubles as the sign that the whole lookup succeeded.
 */
#include "menu/RankUpPopupElements.h"

#include "hud/GlobalColors.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITemplate.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpPopupElements);

// Lookups are nested: each section is found first and its parts are searched inside it. That
// matters for names such as "thumbnail", which is used both under the title's icon and under the
// cost button's material icon.
void RankUpPopupElements::Awake() {
  auto root = FindRoot();
  _globalColors = GlobalColors::Find(*this);
  Container = Find(*root, "rank-up-popup");
  View = Find(*root, "rank-up-popup-content");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  auto title = Find(*View, "title-section");
  Icon = Find(*title, "icon");
  Thumbnail = Find(*Icon, "thumbnail");
  TitleLabel = Find<pb::Label>(*title, "title-label");
  MaxLevelValue1 = Find<pb::Label>(*title, "subtitle-level-value-1");
  MaxLevelValue2 = Find<pb::Label>(*title, "subtitle-level-value-2");
  MaxLevelArrow = Find(*title, "subtitle-level-arrow");
  StatValue1 = Find<pb::Label>(*title, "subtitle-stat-value-1");
  StatValue2 = Find<pb::Label>(*title, "subtitle-stat-value-2");
  StatArrow = Find(*title, "subtitle-stat-arrow");
  StatLabel = Find<pb::Label>(*title, "subtitle-stat-label");
  CloseButton = Find<pb::Button>(*View, "close-button");
  RankUpButton = Find<pb::Button>(*View, "rank-up-button");
  RankUpButtonFill = Find(*RankUpButton, "fill");
  RankUpButtonOutline = Find(*RankUpButton, "outline");
  RankUpButtonBadge = Find(*RankUpButton, "badge");
  CostButton = Find<pb::Button>(*View, "cost");
  MaterialCostLabel = Find<pb::Label>(*CostButton, "material-label-3");
  MaterialBalanceLabel = Find<pb::Label>(*CostButton, "material-label-1");
  MaterialThumbnail = Find(*Find(*CostButton, "material-icon"), "thumbnail");
  ProgressLabel = Find<pb::Label>(*Find(*View, "progress-text"), "progress-label");
  Progress = Find(*Find(*View, "progress-bar"), "progress");
  RarityUnlocks = Find(*View, "rarity-unlocks");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void RankUpPopupElements::Start() {
  if (View) View->SetDisplay(pb::DisplayStyle::Flex);
}

void RankUpPopupElements::Send(const std::function<void(IRankUpPopupEvents&)>& call) {
  GetGameObject().SendMessage<IRankUpPopupEvents>(call);
}

void RankUpPopupElements::OnEnable() {
  // RootElement is assigned last in Awake, so once it is set the elements dereferenced below have
  // been found.
  if (!RootElement) return;
  _listeners.push_back(FollowSheetSafeArea(*SafeAreaTop, *SafeAreaBottom));
  _listeners.push_back(CloseButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IRankUpPopupEvents& e) { e.OnCloseClick(); }); }));
  _listeners.push_back(RankUpButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IRankUpPopupEvents& e) { e.OnRankUpClick(); }); }));
  _listeners.push_back(CostButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IRankUpPopupEvents& e) { e.OnCostInfoClick(); }); }));
  // Listens for the container's own transition only, so a transition of some element inside the
  // sheet is not taken for the end of the slide.
  _listeners.push_back(OnOwnTransitionEnd(
      *Container, [this] { Send([](IRankUpPopupEvents& v) { v.OnContainerTransitionEnd(); }); }));
}

// Dropping the subscriptions ends them. Without this, disabling and enabling again would leave two
// sets, and one tap would be delivered twice.
void RankUpPopupElements::OnDisable() {
  _listeners.clear();
}

void RankUpPopupElements::ClearRarityUnlocks() {
  RarityUnlocks->Clear();
}

// The id is stored as the row's element name, which is how a later call finds the row again. The
// returned reference relies on RarityUnlocks holding the row, so do not keep it across
// ClearRarityUnlocks.
pb::VisualElement& RankUpPopupElements::FindOrCreateRarityUnlock(const std::string& id) {
  for (auto& child : RarityUnlocks->Children())
    if (child->GetName() == id) return *child;
  auto row = pb::UITemplate::Load(_rarityUnlockTemplate)->Instantiate();
  row->SetName(id);
  row->AddClass(rowClass);
  RarityUnlocks->Add(row);
  return *row;
}

void RankUpPopupElements::UpdateRarityUnlock(const std::string& id, int unlockRank, int itemRank,
                                             const std::string& description) {
  pb::VisualElement& row = FindOrCreateRarityUnlock(id);
  Find<pb::Label>(row, "description")->SetText(description);
  auto icon = Find(row, "icon");
  // Rows are reused, so each branch undoes what the other set. With unlockRank 3, an item of rank
  // 2 gets the tint of rarity 3 and loses the unlocked class; at rank 3 the test 3 > 3 fails and
  // the row shows as unlocked.
  if (unlockRank > itemRank) {
    if (_globalColors) icon->SetBackgroundImageTint(_globalColors->GetRarityColor(unlockRank));
    icon->RemoveClass(rarityUnlockedClass);
  } else {
    // The tint was set directly on the element and has to go, so that the unlocked class can
    // decide the icon's look.
    icon->ClearStyle(pb::StyleProperty::BackgroundImageTint);
    icon->AddClass(rarityUnlockedClass);
  }
}

}  // namespace planetbot
