/*
 * Looks up the chest screen's elements by name once, in Awake, and turns the clicks on them into
 * `IChestViewEvents` messages for the object's components. RootElement doubles as the ready flag:
 * while it is null, OnEnable subscribes to nothing. The subscriptions are held in `_listeners`, so
 * OnDisable drops them together and the next OnEnable makes them anew.
 */
#include "menu/ChestViewElements.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChestViewElements);

namespace {

// Used both to bind the button and to recognise it in LootIndexOf, so the two cannot drift apart.
constexpr const char* FirstLootName = "btn-loot-1";

}  // namespace

void ChestViewElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "chest-view");
  Container = Find(*View, "chest-view-container");
  LootContainer = Find(*View, "loot-container");
  // The position is the offer's index: entry 0 has to stay the name that LootIndexOf maps to 0.
  const char* names[] = {FirstLootName, "btn-loot-2"};
  for (size_t i = 0; i < Loot.size(); ++i) {
    ChestLoot& loot = Loot[i];
    loot.Button = Find<pb::Button>(*View, names[i]);
    loot.Icon = Find(*loot.Button, "icon");
    loot.Title = Find<pb::Label>(*loot.Button, "title");
    loot.Thumbnail = Find(*loot.Button, "thumbnail");
    loot.Badge = Find(*loot.Button, "badge");
  }
  TitleLabel = Find<pb::Label>(*View, "title-label");
  RevealLabel = Find<pb::Label>(*View, "reveal-label");
  ClaimButton = Find<pb::Button>(*View, "claim-button");
  OrContainer = Find(*View, "or-container");
  ScreenFlashOverlay = Find(*View, "screen-flash-overlay");
  ChestLight = Find(*View, "chest-light");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

// The cast also fails for a null target, which therefore gives -1 as well.
int ChestViewElements::LootIndexOf(const pb::VisualElement* target) {
  if (!dynamic_cast<const pb::Button*>(target)) return -1;
  return target->GetName() == FirstLootName ? 0 : 1;
}

void ChestViewElements::Send(const std::function<void(IChestViewEvents&)>& call) {
  GetGameObject().SendMessage<IChestViewEvents>(call);
}

// Runs again on each geometry change of the root. Without a panel the padding stays as it was.
void ChestViewElements::ApplyInsets() {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  Container->SetPaddingTop(pb::StyleLength::Px(panel->SafeAreaTopInset()));
  Container->SetPaddingBottom(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

void ChestViewElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(
      RootElement->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) { ApplyInsets(); }));
  // A tap on an offer also passes the tap area on its way up: the screen ignores it once open.
  _listeners.push_back(Container->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IChestViewEvents& events) { events.OnScreenClick(); }); }));
  _listeners.push_back(ClaimButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IChestViewEvents& events) { events.OnClaimClick(); }); }));
  for (ChestLoot& loot : Loot) {
    // One handler serves both offers: the index comes from the click's target, not from the loop.
    _listeners.push_back(loot.Button->OnClick.Subscribe([this](const pb::ClickEvent& e) {
      const int index = LootIndexOf(e.Target);
      if (index < 0) return;
      Send([index](IChestViewEvents& events) { events.OnLootClick(index); });
    }));
  }
}

void ChestViewElements::OnDisable() {
  _listeners.clear();
}

}  // namespace planetbot
