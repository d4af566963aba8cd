#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The laser boss ("Config/Enemies/LaserBossStats"): moves to a spot in sight of the robot,
/// sweeps its shoulder lasers or throws sliding laser walls, and strikes a robot that comes
/// close. No field has an aggressive variant.
class LaserBossStats : public EnemyStats {
 public:
  float ChaseDistance = 10;          ///< ground metres within which a spot in sight is an attack position
  int32_t LaserBaseDamage = 15;      ///< one laser tick before scaling
  float LaserRange = 18.5f;          ///< metres of beam; beyond it (3D) the aim is abandoned
  float LaserAngularSpeed = 20;      ///< degrees a second of a sweep
  float LaserAimAngularSpeed = 90;   ///< degrees a second of a muzzle aiming or returning to rest
  float LaserAimTime = 1;            ///< seconds from the muzzle choice to the shot
  float LaserCooldown = 1.5f;        ///< seconds from a shot before the next muzzle choice
  float LaserSingleStart = 15;       ///< degrees of yaw where a single sweep starts
  float LaserSingleEnd = -35;        ///< degrees of yaw where a single sweep ends
  float LaserDoubleStart = 45;       ///< degrees of yaw where a double sweep starts
  float LaserDoubleEnd = 5;          ///< degrees of yaw where a double sweep ends
  float LaserDamageInterval = 0.5f;  ///< seconds between laser ticks on the robot
  int32_t SpawnWallDispersionAngle = 30;  ///< degrees, full width of a wall's random spread
  float TimeBetweenWalls = 0.75f;         ///< seconds; kept for the content, the behaviour does not read it
  float WallSpeed = 6;                    ///< metres a second
  float SpawnWallCooldown = 1;            ///< seconds from the throw to the return to the chase
  float WallBaseDamage = 50;              ///< a wall hit before scaling
  float MeleeDistance = 5;                ///< metres (3D) to the robot that start the strike
  float MeleeRange = 6;                   ///< metres, radius of the strike
  float MeleeCooldown = 2.1f;             ///< seconds the strike lasts
  float MeleeBaseDamage = 100;            ///< the strike before scaling
  float KnockbackModifier = 0.75f;        ///< factor on the pushes the boss takes
  float KnockbackCooldown = 1;            ///< seconds a push lasts at least

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Boss; }
  float GetLaserDamage() const { return EnemyScaler::Scale(static_cast<float>(LaserBaseDamage)); }
  float GetWallDamage() const { return EnemyScaler::Scale(WallBaseDamage); }
  float GetMeleeDamage() const { return EnemyScaler::Scale(MeleeBaseDamage); }
  float GetStartAngle(bool doubleAttack) const { return doubleAttack ? LaserDoubleStart : LaserSingleStart; }
  float GetEndAngle(bool doubleAttack) const { return doubleAttack ? LaserDoubleEnd : LaserSingleEnd; }

  static void Describe(pb::Fields<LaserBossStats>& f) {
    DescribeStats(f);
    f.Field("ChaseDistance", &LaserBossStats::ChaseDistance)
        .Field("LaserBaseDamage", &LaserBossStats::LaserBaseDamage)
        .Field("LaserRange", &LaserBossStats::LaserRange)
        .Field("LaserAngularSpeed", &LaserBossStats::LaserAngularSpeed)
        .Field("LaserAimAngularSpeed", &LaserBossStats::LaserAimAngularSpeed)
        .Field("LaserAimTime", &LaserBossStats::LaserAimTime)
        .Field("LaserCooldown", &LaserBossStats::LaserCooldown)
        .Field("LaserSingleStart", &LaserBossStats::LaserSingleStart)
        .Field("LaserSingleEnd", &LaserBossStats::LaserSingleEnd)
        .Field("LaserDoubleStart", &LaserBossStats::LaserDoubleStart)
        .Field("LaserDoubleEnd", &LaserBossStats::LaserDoubleEnd)
        .Field("LaserDamageInterval", &LaserBossStats::LaserDamageInterval)
        .Field("SpawnWallDispersionAngle", &LaserBossStats::SpawnWallDispersionAngle)
        .Field("TimeBetweenWalls", &LaserBossStats::TimeBetweenWalls)
        .Field("WallSpeed", &LaserBossStats::WallSpeed)
        .Field("SpawnWallCooldown", &LaserBossStats::SpawnWallCooldown)
        .Field("WallBaseDamage", &LaserBossStats::WallBaseDamage)
        .Field("MeleeDistance", &LaserBossStats::MeleeDistance)
        .Field("MeleeRange", &LaserBossStats::MeleeRange)
        .Field("MeleeCooldown", &LaserBossStats::MeleeCooldown)
        .Field("MeleeBaseDamage", &LaserBossStats::MeleeBaseDamage)
        .Field("KnockbackModifier", &LaserBossStats::KnockbackModifier)
        .Field("KnockbackCooldown", &LaserBossStats::KnockbackCooldown);
  }
};

}  // namespace planetbot
