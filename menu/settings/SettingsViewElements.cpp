/*
 * Finds the popup's elements by name and turns their clicks and value changes into
 * ISettingsViewEvents messages on its own game object, so receivers need no subscriptions of their
 * own. RootElement doubles as the ready flag: Awake sets it after the lookups, and Rows and
 * OnEnable do nothing useful without it. Geometry changes also refresh the padding for the safe
 * area.
 */
#include "menu/settings/SettingsViewElements.h"

#include "menu/settings/ISettingsViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SettingsViewElements);

void SettingsViewElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "settings-popup-view");
  // The rows' container is found by the scroll view's own name for it, not by one given in the
  // document.
  ContentView = Find(*View, pb::ScrollView::ContentContainerName);
  CloseButton = Find<pb::Button>(*View, "close-button");
  MusicSlider = Find<pb::Slider>(*View, "music-slider");
  SfxSlider = Find<pb::Slider>(*View, "sfx-slider");
  HapticSwitch = Find(*View, "haptic-switch");
  FpsUpButton = Find<pb::Button>(*View, "fps-up");
  FpsDownButton = Find<pb::Button>(*View, "fps-down");
  FpsLabel = Find<pb::Label>(*View, "fps-value");
  // The document names these two buttons down and up; here down means left and up means right.
  ControlsLeftButton = Find(*View, "controls-down");
  ControlsRightButton = Find(*View, "controls-up");
  ControlsLabel = Find<pb::Label>(*View, "controls-value");
  PlayerIdCopyButton = Find<pb::Button>(*View, "player-id-copy");
  TitleLabel = Find<pb::Label>(*View, "settings-label");
  MusicContainer = Find(*View, "music-container");
  SfxContainer = Find(*View, "sfx-container");
  HapticContainer = Find(*View, "haptic-container");
  FpsContainer = Find(*View, "fps-container");
  ControlsContainer = Find(*View, "controls-container");
  PlayerIdContainer = Find(*View, "player-id-container");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

// The pointers are borrowed from the members, so they must not be kept longer than this component.
// The close button counts as a row and therefore moves with the others.
std::vector<pb::VisualElement*> SettingsViewElements::Rows() const {
  if (!RootElement) return {};
  return {TitleLabel.get(),   MusicContainer.get(),    SfxContainer.get(),      HapticContainer.get(),
          FpsContainer.get(), ControlsContainer.get(), PlayerIdContainer.get(), CloseButton.get()};
}

void SettingsViewElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplyViewSafeArea(); }));
  // Wraps any call as a message to the components of this object that implement the interface.
  auto send = [this](auto call) {
    GetGameObject().SendMessage<ISettingsViewEvents>([call](ISettingsViewEvents& e) { call(e); });
  };
  // The lambdas capture send and call by copy because both are locals that end with OnEnable. They
  // also reach this component, so the subscriptions must not outlive it.
  auto forward = [this, send](pb::VisualElement& element, void (ISettingsViewEvents::*call)()) {
    _listeners.push_back(element.OnClick.Subscribe(
        [send, call](const pb::ClickEvent&) { send([call](ISettingsViewEvents& e) { (e.*call)(); }); }));
  };
  forward(*CloseButton, &ISettingsViewEvents::OnCloseClick);
  // The sliders report twice: clicks here, for the sound, and values below, for the volume.
  forward(*MusicSlider, &ISettingsViewEvents::OnMusicClick);
  forward(*SfxSlider, &ISettingsViewEvents::OnSfxClick);
  forward(*HapticSwitch, &ISettingsViewEvents::OnToggleHaptics);
  forward(*FpsUpButton, &ISettingsViewEvents::OnFpsUp);
  forward(*FpsDownButton, &ISettingsViewEvents::OnFpsDown);
  forward(*ControlsLeftButton, &ISettingsViewEvents::OnControlsLeft);
  forward(*ControlsRightButton, &ISettingsViewEvents::OnControlsRight);
  forward(*PlayerIdCopyButton, &ISettingsViewEvents::OnCopyPlayerId);
  _listeners.push_back(MusicSlider->OnValueChanged.Subscribe([send](const pb::ValueChangedEvent& e) {
    // The value is copied out of the event, so the message doesn't depend on the event object.
    send([v = e.NewValue](ISettingsViewEvents& s) { s.OnMusicVolumeChanged(v); });
  }));
  _listeners.push_back(SfxSlider->OnValueChanged.Subscribe([send](const pb::ValueChangedEvent& e) {
    send([v = e.NewValue](ISettingsViewEvents& s) { s.OnSfxVolumeChanged(v); });
  }));
}

void SettingsViewElements::OnDisable() {
  // Clearing the list ends the subscriptions, so the next OnEnable can add them again without
  // duplicates.
  _listeners.clear();
}

void SettingsViewElements::ApplyViewSafeArea() {
  pb::UIPanel* panel = Panel();
  // Without a panel the padding stays as it is until another geometry change calls this again.
  if (!panel || !ContentView) return;
  // The insets pad the scrolled content, not View, so the view's own area isn't reduced.
  ContentView->SetPaddingTop(pb::StyleLength::Px(panel->SafeAreaTopInset()));
  ContentView->SetPaddingBottom(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

}  // namespace planetbot
