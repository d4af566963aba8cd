/*
 * Holds the setup shared by the controls tests: an engine stepped by hand, a content root pointing
 * at the source tree, emptied preferences and a recording analytics service. A test calls Build
 * once to instantiate the controls and fill the widget pointers, then sends keys or touches and
 * steps time. The pointers are null until Build has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/settings/SettingsManager.h"
#include "hud/AttackButton.h"
#include "hud/AttackUI.h"
#include "hud/Joystick.h"
#include "hud/JoystickUI.h"
#include "hud/ObstacleUI.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Analytics.h"

namespace planetbot {

/// The in-level controls as the Game scene has them (the content template), on a stepped
/// clock, with fingers put down through the input system like real touches.
class ControlsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pb::Device::Reset();
    // The content root is global, so the old one is remembered here and put back in TearDown.
    _previousRoot = pb::Content::Root();
    pb::Content::SetRoot(PLANETBOT_SOURCE_DIR "/content");
    pb::Preferences::DeleteAll();
    _analytics->SetInitialized(true);
    pb::Analytics::Set(_analytics);
  }
  void TearDown() override {
    // Clears the global service and preferences so that nothing of this test reaches the next one.
    pb::Analytics::Set(nullptr);
    pb::Preferences::DeleteAll();
    pb::Content::SetRoot(_previousRoot);
  }

  /// Builds the controls (with the settings component when `withSettings`) and starts them.
  void Build(bool withSettings = true) {
    // Created ahead of the controls, so the settings already exist when the panels start. Without
    // it _settings stays null.
    if (withSettings) _settings = _engine.CreateGameObject("Settings")->AddComponent<SettingsManager>();
    _controls = _engine.Instantiate(pb::Prefab{"Prefabs/HUD/Controls"});
    _stick = Find("Stick")->GetComponent<JoystickUI>();
    _knob = Find("Stick/Knob")->GetComponent<Joystick>();
    _attackUI = Find("AttackPanel")->GetComponent<AttackUI>();
    _obstacleUI = Find("ObstaclePanel")->GetComponent<ObstacleUI>();
    _missile = Find("AttackPanel/MissileButton")->GetComponent<AttackButton>();
    _shotgun = Find("AttackPanel/ShotgunButton")->GetComponent<AttackButton>();
    _jetpack = Find("ObstaclePanel/JetpackButton")->GetComponent<AttackButton>();
    // One frame lets the new components start before a test looks at them.
    _engine.StepFrames(1);
  }

  // Paths are relative to the root of the controls, so Build has to come first.
  pb::GameObject* Find(const std::string& path) const {
    pb::GameObject* o = _controls->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* Part(const std::string& path) const {
    return Find(path)->GetComponent<T>();
  }
  pb::InputSystem& Input() { return _engine.GetSystem<pb::InputSystem>(); }
  pb::Vector2 Control(const std::string& path) { return Input().ReadControl(path); }

  /// The screen point at the centre of a widget.
  static pb::Vector2 CenterOf(const pb::Component& c) {
    // Goes through the widget's own rect, so the point follows its current anchors and slide
    // position.
    auto* r = c.GetComponent<pb::RectTransform>();
    return r->LocalPointToScreenPoint(r->GetRect().Center());
  }
  float ScaleOf(const pb::Component& c) const { return c.GetTransform().GetLocalScale().x; }

  // No frame passes between down and up, so a tap's effects can be checked straight after the
  // call.
  void Tap(pb::Vector2 at, int pointer = 0) {
    Input().PointerDown(pointer, at);
    Input().PointerUp(pointer, at);
  }
  /// Real seconds of 1/60 s frames.
  void Step(float seconds) { _engine.StepSeconds(seconds, 1.0f / 60.0f); }

  // First member, so destroyed last. The raw pointers below refer to objects living in it and own
  // nothing.
  pb::Engine _engine;
  std::filesystem::path _previousRoot;
  std::shared_ptr<pb::RecordingAnalyticsService> _analytics =
      std::make_shared<pb::RecordingAnalyticsService>();
  SettingsManager* _settings = nullptr;
  pb::GameObject* _controls = nullptr;
  JoystickUI* _stick = nullptr;
  Joystick* _knob = nullptr;
  AttackUI* _attackUI = nullptr;
  ObstacleUI* _obstacleUI = nullptr;
  AttackButton *_missile = nullptr, *_shotgun = nullptr, *_jetpack = nullptr;
};

}  // namespace planetbot
