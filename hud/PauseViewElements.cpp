/*
 * Looks up the pause view's elements in `Awake` and, while enabled, links their events to the game
 * object. A geometry change reapplies the safe area, and a button click is sent as an
 * `IPauseViewEvents` message, so this class needs no knowledge of who handles it.
 */
#include "hud/PauseViewElements.h"

#include "hud/IPauseViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PauseViewElements);

void PauseViewElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "pause-popup-view");
  TitleLabel = Find<pb::Label>(*View, "pause-label");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  ResumeButton = Find<pb::Button>(*View, "close-button");
  LeaveButton = Find<pb::Button>(*View, "leave-button");
  SettingsButton = Find<pb::Button>(*View, "settings-button");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void PauseViewElements::OnEnable() {
  // An unset root means that a lookup did not complete, so the buttons dereferenced below may be
  // null.
  if (!RootElement) return;
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplySafeArea(SafeAreaTop.get(), SafeAreaBottom.get()); }));
  auto forward = [this](pb::Button& button, void (IPauseViewEvents::*handler)()) {
    // `handler` is captured by value because clicks come after `OnEnable` has returned.
    _listeners.push_back(button.OnClick.Subscribe([this, handler](const pb::ClickEvent&) {
      GetGameObject().SendMessage<IPauseViewEvents>([handler](IPauseViewEvents& e) { (e.*handler)(); });
    }));
  };
  forward(*ResumeButton, &IPauseViewEvents::OnResumeClick);
  forward(*LeaveButton, &IPauseViewEvents::OnLeaveClick);
  forward(*SettingsButton, &IPauseViewEvents::OnSettingsClick);
}

void PauseViewElements::OnDisable() {
  _listeners.clear();
}

}  // namespace planetbot
