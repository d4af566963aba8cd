#pragma once

#include <memory>
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "enemies/common/EnemyProjectile.h"
#include "enemies/core/Enemy.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Content.h"
#include "platform/presentation/Animator.h"

namespace enemiestest {

/// The weapons arena with the level's strafing service, for the kinds that fire from a
/// distance: places them facing the robot, tunes their stats and records their shots.
class ShooterTest : public WeaponTest {
 protected:
  void Arena(const std::string& extra = "") {
    std::string strafing = R"({ "name": "EnemyStrafing", "components": [ { "type": "EnemyStrafing" } ] })";
    BuildArena(extra.empty() ? strafing : strafing + "," + extra);
  }

  /// The kind's stats asset, changeable before its first enemy is placed (the asset cache is
  /// cleared between tests).
  template <class Stats>
  static Stats& Tune(const std::string& kind) {
    return const_cast<Stats&>(*pb::Assets::Load<Stats>("Config/Enemies/" + kind + "Stats"));
  }

  /// An active enemy of template `kind` at `at`, facing the robot turned by `yaw` degrees,
  /// which it knows.
  template <class Host>
  Host* Place(const std::string& kind, const pb::Vector3& at, float yaw = 0) {
    return PlaceEnemy<Host>("Prefabs/Enemies/" + kind, at, FacingRobot(at) * pb::Quat::Euler(0, yaw, 0));
  }

  /// The shots in flight now, oldest first.
  template <class Projectile>
  std::vector<Projectile*> Shots() {
    return engine->FindObjectsOfType<Projectile>();
  }

  static std::string AnimatorState(planetbot::Enemy& enemy) {
    return enemy.GetAnimator()->GetCurrentStateInfo().Name;
  }

  /// Steps until the enemy's animator enters `state` (or `seconds` pass); answers the time.
  float AwaitClip(planetbot::Enemy& enemy, const std::string& state, float seconds = 5) {
    if (AnimatorState(enemy) == state) RunUntil([&] { return AnimatorState(enemy) != state; }, seconds);
    return RunUntil([&] { return AnimatorState(enemy) == state; }, seconds);
  }
};

}  // namespace enemiestest
