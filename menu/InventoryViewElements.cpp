/*
 * Looks up the screen's fixed elements in Awake, then turns pointer, scroll and button input into
 * IInventoryViewEvents calls through Send. Cards are made on demand: UpdateItem gets the card of a
 * type from FindOrCreateItem and rewrites it from the item, its record and the balances.
 * RootElement marks a complete lookup, and OnEnable subscribes nothing without it. Screen
 * listeners live from OnEnable to OnDisable, card listeners until ClearItems.
 */
#include "menu/InventoryViewElements.h"

#include <cmath>

#include "hud/GlobalColors.h"
#include "menu/IInventoryViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UITemplate.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InventoryViewElements);

namespace {

/// Adds `active` and removes the other classes of its group.
void SetGroupClass(pb::VisualElement& element, std::initializer_list<const char*> group, const char* active) {
  // Compares the text, not the pointers, since equal literals need not share an address. The
  // active class is skipped, so an element already in that state never loses it in between.
  for (const char* c : group)
    if (std::string_view(c) != active) element.RemoveClass(c);
  element.AddClass(active);
}

}  // namespace

void InventoryViewElements::Awake() {
  auto root = FindRoot();
  _globalColors = GlobalColors::Find(*this);
  PickAll = Find(*root, "pick-all");
  View = Find(*root, "inventory-view");
  ScrollView = Find<pb::ScrollView>(*View, "inventory-scroll-view");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  Header = Find(*View, "header");
  PlayerHpLabel = Find<pb::Label>(*Header, "hp-value-label");
  PlayerAtkLabel = Find<pb::Label>(*Header, "atk-value-label");
  PlayerPwrLabel = Find<pb::Label>(*Header, "power-value");
  List = Find(*View, "list");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void InventoryViewElements::Send(const std::function<void(IInventoryViewEvents&)>& call) {
  GetGameObject().SendMessage<IInventoryViewEvents>(call);
}

void InventoryViewElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplySafeArea(SafeAreaTop.get(), SafeAreaBottom.get()); }));
  // Pressing the header makes PickAll pickable, so it receives the moves and the release even when
  // the pointer leaves the header. There is no separate drag flag: back on Ignore, PickAll takes
  // no pointer events and the elements below get them again.
  _listeners.push_back(Header->OnPointerDown.Subscribe([this](const pb::PointerEvent& e) {
    _pointerOrigin = e.LocalPosition.x;
    PickAll->SetPickingMode(pb::PickingMode::Position);
    Send([](IInventoryViewEvents& v) { v.OnCharacterDragStart(); });
  }));
  _listeners.push_back(PickAll->OnPointerMove.Subscribe([this](const pb::PointerEvent& e) {
    // A header not laid out yet (width 0) has no measure for the drag: it turns nothing.
    const float width = Header->Layout().Width;
    if (!(width > 0)) return;
    // Share of the header's width, positive to the left: an origin of 300, a pointer at 200 and a
    // width of 400 give 0.25. It counts from the press, not from the last move, so receivers must
    // not add the values up.
    const float delta = (_pointerOrigin - e.LocalPosition.x) / width;
    Send([delta](IInventoryViewEvents& v) { v.OnCharacterDragUpdate(delta); });
  }));
  _listeners.push_back(PickAll->OnPointerUp.Subscribe([this](const pb::PointerEvent&) {
    PickAll->SetPickingMode(pb::PickingMode::Ignore);
    Send([](IInventoryViewEvents& v) { v.OnCharacterDragEnd(); });
  }));
  _listeners.push_back(
      ScrollView->VerticalScroller().OnValueChanged.Subscribe([this](const pb::ValueChangedEvent& e) {
        const pb::Scroller& scroller = ScrollView->VerticalScroller();
        float range = scroller.GetHighValue() - scroller.GetLowValue();
        // With nothing to scroll the range is about 0, and dividing by 1 instead keeps the
        // position finite. Limits of 0 and 500 with a value of 125 give 0.25.
        if (std::fabs(range) < 1e-5f) range = 1;
        const float position = (e.NewValue - scroller.GetLowValue()) / range;
        Send([position](IInventoryViewEvents& v) { v.OnScroll(position); });
      }));
}

// Card listeners stay, because FindOrCreateItem subscribes them only for a new card; dropped here,
// existing cards would no longer answer taps after the next enable.
void InventoryViewElements::OnDisable() {
  _listeners.clear();
}

// Cards, badges and button listeners go together, or the vectors would keep entries for cards no
// longer listed. Before Awake has found List, only the vectors are emptied.
void InventoryViewElements::ClearItems() {
  if (List) List->Clear();
  Badges.clear();
  _cardListeners.clear();
}

// The type doubles as the element's name, which gives one card per type and lets a tap find its
// item again. A new card is named before it is added, so the next call finds it. List must already
// be set.
pb::VisualElement& InventoryViewElements::FindOrCreateItem(const std::string& type) {
  for (auto& child : List->Children())
    if (child->GetName() == type) return *child;
  auto card = pb::UITemplate::Load(_inventoryItemTemplate)->Instantiate();
  card->AddClass(itemClass);
  card->SetName(type);
  // A tap belongs to the item named by the button's grandparent, the card.
  for (const char* name : {"upgrade-button", "rank-up-button"}) {
    auto button = Find(*card, name);
    const bool upgrade = std::string_view(name) == "upgrade-button";
    pb::VisualElement* raw = button.get();
    _cardListeners.push_back(button->OnClick.Subscribe([this, raw, upgrade](const pb::ClickEvent&) {
      pb::VisualElement* parent = raw->GetParent();
      pb::VisualElement* owner = parent ? parent->GetParent() : nullptr;
      if (!owner) return;
      const std::string itemName = owner->GetName();
      Send([&](IInventoryViewEvents& v) {
        if (upgrade)
          v.OnUpgradeClick(itemName);
        else
          v.OnRankUpClick(itemName);
      });
    }));
  }
  for (auto& badge : card->QueryByClass(badgeClass)) Badges.push_back(badge);
  List->Add(card);
  return *card;
}

// Every state below is written both ways, shown or hidden, tinted or cleared, because the card is
// reused and would otherwise keep the look of its last binding.
void InventoryViewElements::UpdateItem(const InventoryItem& localItem, const InventoryItemDTO& remoteItem,
                                       int64_t balanceParts, int64_t balanceMaterials) {
  pb::VisualElement& card = FindOrCreateItem(localItem.Type);
  const int level = remoteItem.Level;
  const int rank = remoteItem.Rank;
  const int maxLevel = InventoryItem::GetMaxLevel(rank);
  const int upgradeCost = InventoryItem::GetUpgradeCost(level);
  const int rankUpCost = InventoryItem::GetRankUpCost(rank);

  Find<pb::Label>(card, "title-label")->SetText(localItem.Title);
  auto icon = Find(card, "icon");
  if (rank != 0 && _globalColors)
    icon->SetBackgroundImageTint(_globalColors->GetRarityColor(rank));
  else
    icon->ClearStyle(pb::StyleProperty::BackgroundImageTint);
  Find(*icon, "thumbnail")->SetBackgroundImage(localItem.Thumbnail);

  auto upgradeButton = Find(card, "upgrade-button");
  Find(*upgradeButton, "label-2-container")
      ->SetDisplay(level >= maxLevel ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  Find<pb::Label>(*upgradeButton, "upgrade-cost-label")
      ->SetText(pb::Format::N0(static_cast<int64_t>(upgradeCost)));
  // At the maximum level the parts no longer matter: with 500 parts and a cost of 100, level 10 of
  // 10 stays normal while 9 of 10 turns active.
  const bool canUpgrade = balanceParts >= upgradeCost && level < maxLevel;
  SetGroupClass(*upgradeButton, {upgradeNormalClass, upgradeActiveClass},
                canUpgrade ? upgradeActiveClass : upgradeNormalClass);

  auto rankUpButton = Find(card, "rank-up-button");
  Find(*rankUpButton, "label-2-container")
      ->SetDisplay(rank > 6 ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  Find<pb::Label>(*rankUpButton, "rank-up-cost-label")
      ->SetText(pb::Format::Pattern("{0}/{1}", balanceMaterials, rankUpCost));
  const bool canRankUp = balanceMaterials >= rankUpCost && rank <= 6;
  const auto rankUpGroup = {rankUpNormalClass, rankUpActiveClass, rankUpLockedClass};
  // Affordability is tested before rank 0, so a locked item with enough materials gets an active,
  // enabled button. Without them rank 0 disables it, while higher ranks keep it enabled in the
  // normal look and still report taps.
  if (canRankUp) {
    SetGroupClass(*rankUpButton, rankUpGroup, rankUpActiveClass);
    rankUpButton->SetEnabled(true);
  } else if (rank == 0) {
    SetGroupClass(*rankUpButton, rankUpGroup, rankUpLockedClass);
    rankUpButton->SetEnabled(false);
  } else {
    SetGroupClass(*rankUpButton, rankUpGroup, rankUpNormalClass);
    rankUpButton->SetEnabled(true);
  }

  const auto cardGroup = {itemNormalClass, itemHighlightedClass, itemLockedClass};
  // Rank 0 wins over the highlight, so the card keeps its locked look even when the button is
  // ready to unlock it.
  if (rank == 0)
    SetGroupClass(card, cardGroup, itemLockedClass);
  else
    SetGroupClass(card, cardGroup, canUpgrade || canRankUp ? itemHighlightedClass : itemNormalClass);

  Find<pb::Label>(*rankUpButton, "label-1")->SetText(rank == 0 ? "UNLOCK" : "RANK UP");
  Find<pb::Label>(card, "level-value")->SetText(pb::Format::Pattern("{0}/{1}", level, maxLevel));
  Find<pb::Label>(card, "stats-label")->SetText(localItem.GetStatLabel(true, true) + ":");
  Find<pb::Label>(card, "stats-value")->SetText(std::to_string(localItem.GetStatValue(level, rank)));
}

}  // namespace planetbot
