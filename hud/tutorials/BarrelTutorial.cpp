/*
 * Runs a one-time lesson through two flags: the section's activation sets `_ready`, and Update
 * trades it for `_hintShown` once a barrel is a target. A blast or the clearing of its own section
 * then ends the lesson and restores both attack buttons.
 */
#include "hud/tutorials/BarrelTutorial.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BarrelTutorial);

void BarrelTutorial::Awake() {
  _section = GetComponent<Section>();
}

void BarrelTutorial::OnEnable() {
  _playerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& player) {
    // Update does nothing until this handle is filled, so the hint needs the robot to have spawned
    // while this component was subscribed.
    _player = player.GetGameObject().GetComponent<PlayerShotgunAttack>();
    if (!_player) pb::Log::Error("PlayerShotgunAttack component not found on player");
  });
  _blast = PlayerShotgunAttack::OnPlayerShotgunAttack.Subscribe([this] {
    // Any first blast completes the lesson, even one fired before the hint was shown.
    if (_complete) return;
    MarkComplete("BarrelTutorial");
    _hintShown = false;
    SetShotgunButtonStyle(AttackButtonStyle::Default);
    SetMissileButtonStyle(AttackButtonStyle::Default);
    CompleteBanner();
  });
  _sectionClear = Section::OnSectionClear.Subscribe([this](Section& section) { OnSectionClear(section); });
}

void BarrelTutorial::OnDisable() {
  _playerSpawned.Reset();
  _blast.Reset();
  _sectionClear.Reset();
}

void BarrelTutorial::OnSectionActivated() {
  if (!_complete) _ready = true;
}

void BarrelTutorial::Update() {
  if (!_ready || _complete) return;
  auto* shotgun = _player.Get();
  if (!shotgun || !shotgun->HasBarrelAsTarget()) return;
  // Cleared so that the styles and the hint are set once, not on every frame.
  _ready = false;
  _hintShown = true;
  SetShotgunButtonStyle(AttackButtonStyle::Tutorial);
  SetMissileButtonStyle(AttackButtonStyle::Disabled);
  ShowHint(true);
}

void BarrelTutorial::OnSectionClear(Section& section) {
  // The event is shared by all sections, so others are filtered out here.
  if (&section != _section.Get() || _complete) return;
  MarkComplete("BarrelTutorial");
  // With the hint up the game is easing to a stop and the missile button is off: nothing
  // is left to blast, so both must come back.
  if (_hintShown) {
    _hintShown = false;
    SetShotgunButtonStyle(AttackButtonStyle::Default);
    SetMissileButtonStyle(AttackButtonStyle::Default);
    CompleteBanner();
  }
}

}  // namespace planetbot
