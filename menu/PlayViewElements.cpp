/*
 * Looks up the play tab's elements in Awake and, while enabled, turns clicks on its buttons into
 * IPlayViewEvents calls sent through the component's own game object. It also pads the view by the
 * panel's safe-area insets whenever the root's geometry changes. RootElement doubles as the ready
 * flag: OnEnable subscribes to nothing while it is null.
 */
#include "menu/PlayViewElements.h"

#include "menu/IPlayViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayViewElements);

// A parent is looked up before the children searched inside it, because its pointer is
// dereferenced for their search. Several buttons hold an element named "badge", so each one is
// searched from its own button; from View the name would not tell them apart.
void PlayViewElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "play-view");
  ContentView = Find(*View, "play-content-view");
  SettingsButton = Find(*View, "settings-button");
  BattlePassButton = Find(*View, "battle-pass-button");
  BattlePassBar = Find(*BattlePassButton, "bar");
  BattlePassCompletedLabel = Find<pb::Label>(*BattlePassButton, "completed");
  BattlePassProgress = Find(*BattlePassBar, "progress");
  BattlePassPattern = Find(*BattlePassButton, "pattern");
  BattlePassBadge = Find(*BattlePassButton, "badge");
  BattlePassPlaceholder1 = Find(*View, "placeholder-battle-pass-1");
  BattlePassPlaceholder2 = Find(*View, "placeholder-battle-pass-2");
  PlayButton = Find<pb::Button>(*View, "play-button");
  PlayButtonMask = Find(*PlayButton, "bg-mask");
  PlayButtonPattern = Find(*PlayButtonMask, "bg-pattern");
  PlayButtonOutline = Find(*PlayButton, "outline");
  PlayButtonIconCheck = Find(*PlayButton, "icon-check");
  PlayButtonIconArrow = Find(*PlayButton, "icon-arrow");
  PlayButtonTitle = Find<pb::Label>(*PlayButton, "title");
  StarterPackButton = Find<pb::Button>(*View, "starter-pack-button");
  StarterPackBadge = Find(*StarterPackButton, "badge");
  FrioPackButton = Find<pb::Button>(*View, "frio-pack-button");
  FrioPackBadge = Find(*FrioPackButton, "badge");
  TarenPackButton = Find<pb::Button>(*View, "taren-pack-button");
  TarenPackBadge = Find(*TarenPackButton, "badge");
  NoAdsButton = Find<pb::Button>(*View, "no-ads-button");
  NoAdsBadge = Find(*NoAdsButton, "badge");
  TasksButton = Find<pb::Button>(*View, "tasks-button");
  TasksBadge = Find(*TasksButton, "badge");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void PlayViewElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplyViewSafeArea(); }));
  // Subscribes one button. The handler runs after OnEnable has returned, so it copies the member
  // pointer instead of referring to it; a click on PlayButton, for example, ends in OnPlayClick on
  // the receivers.
  auto forward = [this](pb::VisualElement& button, void (IPlayViewEvents::*call)()) {
    _listeners.push_back(button.OnClick.Subscribe([this, call](const pb::ClickEvent&) {
      GetGameObject().SendMessage<IPlayViewEvents>([call](IPlayViewEvents& e) { (e.*call)(); });
    }));
  };
  forward(*SettingsButton, &IPlayViewEvents::OnSettingsClick);
  forward(*TasksButton, &IPlayViewEvents::OnTasksClick);
  forward(*BattlePassButton, &IPlayViewEvents::OnBattlePassClick);
  forward(*PlayButton, &IPlayViewEvents::OnPlayClick);
  forward(*StarterPackButton, &IPlayViewEvents::OnStarterPackClick);
  forward(*FrioPackButton, &IPlayViewEvents::OnFrioPackClick);
  forward(*TarenPackButton, &IPlayViewEvents::OnTarenPackClick);
  forward(*NoAdsButton, &IPlayViewEvents::OnNoAdsClick);
}

void PlayViewElements::OnDisable() {
  // Empties the list so that the next OnEnable does not add a second set of handlers beside the
  // first.
  _listeners.clear();
}

// Without a panel there are no insets to read, and the padding stays as it was.
void PlayViewElements::ApplyViewSafeArea() {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  View->SetPaddingTop(pb::StyleLength::Px(panel->SafeAreaTopInset()));
  View->SetPaddingBottom(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

}  // namespace planetbot
