/*
 * Gives fights an automatic attacker whose hits land at once, with no projectile in between. Each
 * update passes the stick and the timer, asks Nearest() for a target and damages that enemy's
 * health directly. Targets are searched afresh for each shot; the timer and the shot count are
 * what lasts between updates.
 */
#pragma once

#include <limits>

#include "backend/run/PlayerLoadout.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyHealth.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "player/MoveStick.h"

namespace enemiestest {

/// A stand-in for the robot's blaster in fights: with the stick released it fires five shots a
/// second of a quarter of the run's attack at the nearest active enemy in sight within 12 m.
class TestBlaster : public pb::Component {
 public:
  static constexpr float Range = 12;
  static constexpr float ShotsPerSecond = 5;
  int Shots = 0;

 protected:
  void Update() override {
    if (planetbot::MoveStick::Moving() || planetbot::SimpleTimer::Running(_next)) return;
    planetbot::Enemy* target = Nearest();
    if (!target) return;
    // The timer starts only when there is a target, so after a quiet spell the first enemy in
    // reach is shot without delay.
    _next = planetbot::SimpleTimer::CreateFromSeconds(1 / ShotsPerSecond);
    ++Shots;
    pb::Vector3 direction =
        pb::Vec3::Normalized(target->GetTransform().GetPosition() - GetTransform().GetPosition());
    // The attack value is read at each shot: 100 gives 25 damage.
    float damage = 0.25f * static_cast<float>(planetbot::PlayerLoadout::Instance().PlayerAtk);
    target->GetComponent<planetbot::EnemyHealth>()->TakeDamage(
        planetbot::EnemyDamage(damage, direction, planetbot::EnemyDamageSource::Primary, 0));
  }

 private:
  planetbot::Enemy* Nearest() const {
    planetbot::Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    pb::Vector3 here = GetTransform().GetPosition();
    for (auto* e : pb::Engine::Current().FindObjectsOfType<planetbot::Enemy>()) {
      if (!e->Active() || e->GetComponent<planetbot::EnemyHealth>()->Dead()) continue;
      float d = pb::Vec3::Distance(here, e->GetTransform().GetPosition());
      if (d > Range || d >= bestDistance) continue;
      // Sight is tested before a candidate is accepted, so a hidden enemy close by does not mask a
      // visible one further off.
      if (!planetbot::EnemyState::LineOfSight(here, e->GetTransform().GetPosition())) continue;
      best = e;
      bestDistance = d;
    }
    return best;
  }

  planetbot::SimpleTimerRef _next;
};

}  // namespace enemiestest
