/*
 * Switches a laser wall on and off by a timer that each toggle renews, starting with the game
 * start event. The trigger callbacks only remember the robot; Update deals the damage, toggles the
 * wall and starts the warning blink. The _damageDealt and _warned flags limit hits and warnings.
 */
#include "level/LaserWallTrap.h"

#include <limits>

#include "foundation/feedback/FeedbackEvents.h"
#include "level/Gameplay.h"
#include "level/TrapDamage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserWallTrap);

const LaserWallTrapStats& LaserWallTrap::Stats() const {
  static const LaserWallTrapStats defaults;
  return _stats ? *_stats : defaults;
}

void LaserWallTrap::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void LaserWallTrap::OnDisable() {
  _onGameStart.Reset();
}

void LaserWallTrap::Blink(bool on) {
  if (auto* model = _modelOn.Get()) model->SetActive(on);
  if (auto* model = _modelOff.Get()) model->SetActive(!on);
}

void LaserWallTrap::OnGameStart() {
  Blink(true);
  // The beam shows only while the wall is on, whatever the content left it at.
  if (auto* laser = _laserModel.Get()) laser->SetActive(_active);
  // A draw of 1 switches the wall on at once, any other lets it wait out an inactive phase first,
  // so walls started by the same event can run out of step.
  if (pb::Random::Range(0, 2) == 1)
    ToggleWall();
  else
    _wallTimer = SimpleTimer::CreateFromSeconds(Stats().InactiveDuration);
}

void LaserWallTrap::ToggleWall() {
  // Each toggle allows a new hit, so a robot that stays inside is hit once per active phase.
  _damageDealt = false;
  _active = !_active;
  if (auto* laser = _laserModel.Get()) laser->SetActive(_active);
  if (_active) {
    Blink(true);
    OnWallActivate.Invoke();
    _wallTimer = SimpleTimer::CreateFromSeconds(Stats().ActiveDuration);
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserWall_On();
  } else {
    _warned = false;
    OnWallDeactivate.Invoke();
    _wallTimer = SimpleTimer::CreateFromSeconds(Stats().InactiveDuration);
  }
}

void LaserWallTrap::Update() {
  // Checked each frame rather than on entry, so a robot already standing inside is hit when the
  // wall comes on.
  if (_active && _player && !_damageDealt) DealDamage();
  if (_wallTimer && SimpleTimer::Expired(_wallTimer)) ToggleWall();
  // If the blink lasts 0.2 s, it starts once less than 0.2 s of the inactive phase remains.
  // _warned keeps later frames from starting it again.
  if (!_active && !_warned && SimpleTimer::Running(_wallTimer) &&
      _wallTimer->RemainingTime() < BlinkAnimationDuration()) {
    _warned = true;
    StartCoroutine(WarningBlink());
  }
}

pb::StepList LaserWallTrap::WarningBlink() {
  for (int i = 0; i < _blinkAnimationRepeat; ++i) {
    Blink(false);
    co_await pb::WaitForSeconds(_blinkAnimationInterval);
    Blink(true);
    co_await pb::WaitForSeconds(_blinkAnimationInterval);
  }
}

void LaserWallTrap::DealDamage() {
  Player* player = _player.Get();
  if (!player) return;
  _damageDealt = true;
  TrapDamage::Deal(*player, Stats().GetDamagePercent());
  auto* movement = player->GetComponent<PlayerMovement>();
  if (!movement) return;
  // Straight away from the wall's plane, on the side the robot stands.
  const pb::Vector3 forward = GetTransform().Forward();
  const float sqr = pb::Vec3::SqrMagnitude(forward);
  pb::Vector3 direction = pb::Vec3::Zero;
  if (sqr >= std::numeric_limits<float>::min()) {
    const pb::Vector3 offset = player->GetTransform().GetPosition() - GetTransform().GetPosition();
    // Projects the offset onto the wall's forward axis. With forward (0, 0, 1) and offset (2, 0,
    // -3) the result is (0, 0, -3): its sign gives the side, its length the distance from the
    // plane.
    direction = forward * (pb::Vec3::Dot(offset, forward) / sqr);
  }
  movement->Knockback(direction);
}

void LaserWallTrap::OnTriggerEnter(pb::Collider& other) {
  if (auto* player = TrapDamage::FindPlayer(other)) _player = player;
}

void LaserWallTrap::OnTriggerExit(pb::Collider& other) {
  if (!TrapDamage::FindPlayer(other)) return;
  _player.Reset();
  // Leaving also clears the hit, so coming back during the same active phase hurts again.
  _damageDealt = false;
}

}  // namespace planetbot
