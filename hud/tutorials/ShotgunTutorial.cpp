/*
 * Drives the blast lesson from two attack events: an armed primary shot brings up button and hint,
 * a blast restores the button and completes.
 */
#include "hud/tutorials/ShotgunTutorial.h"

#include "platform/core/ComponentRegistry.h"
#include "player/PlayerPrimaryAttack.h"
#include "player/PlayerShotgunAttack.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ShotgunTutorial);

void ShotgunTutorial::Start() {
  SetShotgunButtonStyle(AttackButtonStyle::Hidden);
}

void ShotgunTutorial::OnEnable() {
  _primaryShot = PlayerPrimaryAttack::OnPlayerPrimaryAttack.Subscribe([this] {
    if (_complete || !_ready) return;
    SetShotgunButtonStyle(AttackButtonStyle::Tutorial);
    ShowHint(true);
  });
  _blast = PlayerShotgunAttack::OnPlayerShotgunAttack.Subscribe([this] {
    // _ready is not required here, so a blast before the section's activation also completes the
    // lesson and stops later shots from showing the hint.
    if (_complete) return;
    MarkComplete("ShotgunTutorial");
    SetShotgunButtonStyle(AttackButtonStyle::Default);
    CompleteBanner();
  });
}

void ShotgunTutorial::OnDisable() {
  _primaryShot.Reset();
  _blast.Reset();
}

void ShotgunTutorial::OnSectionActivated() {
  if (!_complete) _ready = true;
}

}  // namespace planetbot
