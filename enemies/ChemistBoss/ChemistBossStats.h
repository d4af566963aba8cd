#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The chemist boss ("Config/Enemies/ChemistBossStats"): heavy bomb volleys, an aimed shot, a
/// chase ending in an area strike, and single bombs while its reinforcements live. The bombs
/// and the projectile read the same asset.
class ChemistBossStats : public EnemyStats {
 public:
  float ChaseTime = 4;       ///< seconds the chase lasts before giving up
  float ChaseDistance = 5;   ///< metres (3D) to the robot that end the chase with the strike
  float AttackCooldown = 1;  ///< idle seconds before every attack but the first
  int32_t HeavyExplosiveBombs = 4;
  int32_t HeavySmokeBombs = 1;
  float HeavyBombAimTime = 0.75f;         ///< seconds of turning to each landing point
  float HeavyBombLandingRadius = 6;       ///< metres around the robot
  float HeavyBombLandingMinDistance = 2;  ///< metres between the landing points of a volley
  float LightBombCooldown = 2.5f;         ///< seconds between single bombs
  float LightBombDispersion = 3;          ///< metres of random offset around the robot
  float LightBombAttackDelay = 2;         ///< seconds before the first single bomb
  float LightAttackSmokeBombChance = 0.25f;
  int32_t SpreadBaseDamage = 20;    ///< the shot's damage before scaling
  float SpreadProjectileSpeed = 6;  ///< metres a second
  float MeleeDistance = 3.5f;       ///< kept for the content; the behaviour reads `ChaseDistance`
  float MeleeRange = 5;             ///< metres of the strike
  float MeleeCooldown = 2.1f;       ///< seconds the strike state lasts
  float MeleeBaseDamage = 100;
  float KnockbackModifier = 0.75f;  ///< factor on the pushes the boss takes
  float KnockbackCooldown = 1;      ///< seconds a push state lasts at least
  float BombSpeed = 11;             ///< metres a second of every bomb
  float ExplosiveBombTime = 0.5f;   ///< fuse seconds after landing, handed to every bomb
  int32_t ExplosiveBombBaseDamage = 500;
  float ExplosiveBombRadius = 3.5f;
  float SmokeBombRadius = 3;
  float SmokeBombLifespan = 10;  ///< seconds from landing until the smoke bomb goes
  int32_t SmokeBombBaseDamage = 50;
  float SmokeBombDamageInterval = 0.5f;
  float SmokeBombDelayBeforeFirstDamage = 1.5f;
  int32_t AggroHeavyExplosiveBombs = 5;
  int32_t AggroHeavySmokeBombs = 2;

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Boss; }

  int GetHeavyExplosiveBombs() const {
    return EnemyScaler::AggroNow() ? AggroHeavyExplosiveBombs : HeavyExplosiveBombs;
  }
  int GetHeavySmokeBombs() const { return EnemyScaler::AggroNow() ? AggroHeavySmokeBombs : HeavySmokeBombs; }
  float GetSpreadDamage() const { return EnemyScaler::Scale(static_cast<float>(SpreadBaseDamage)); }
  float GetMeleeDamage() const { return EnemyScaler::Scale(MeleeBaseDamage); }
  float GetExplosiveBombDamage() const {
    return EnemyScaler::Scale(static_cast<float>(ExplosiveBombBaseDamage));
  }
  float GetSmokeBombDamage() const { return EnemyScaler::Scale(static_cast<float>(SmokeBombBaseDamage)); }

  static void Describe(pb::Fields<ChemistBossStats>& f) {
    DescribeStats(f);
    f.Field("ChaseTime", &ChemistBossStats::ChaseTime)
        .Field("ChaseDistance", &ChemistBossStats::ChaseDistance)
        .Field("AttackCooldown", &ChemistBossStats::AttackCooldown)
        .Field("HeavyExplosiveBombs", &ChemistBossStats::HeavyExplosiveBombs)
        .Field("HeavySmokeBombs", &ChemistBossStats::HeavySmokeBombs)
        .Field("HeavyBombAimTime", &ChemistBossStats::HeavyBombAimTime)
        .Field("HeavyBombLandingRadius", &ChemistBossStats::HeavyBombLandingRadius)
        .Field("HeavyBombLandingMinDistance", &ChemistBossStats::HeavyBombLandingMinDistance)
        .Field("LightBombCooldown", &ChemistBossStats::LightBombCooldown)
        .Field("LightBombDispersion", &ChemistBossStats::LightBombDispersion)
        .Field("LightBombAttackDelay", &ChemistBossStats::LightBombAttackDelay)
        .Field("LightAttackSmokeBombChance", &ChemistBossStats::LightAttackSmokeBombChance)
        .Field("SpreadBaseDamage", &ChemistBossStats::SpreadBaseDamage)
        .Field("SpreadProjectileSpeed", &ChemistBossStats::SpreadProjectileSpeed)
        .Field("MeleeDistance", &ChemistBossStats::MeleeDistance)
        .Field("MeleeRange", &ChemistBossStats::MeleeRange)
        .Field("MeleeCooldown", &ChemistBossStats::MeleeCooldown)
        .Field("MeleeBaseDamage", &ChemistBossStats::MeleeBaseDamage)
        .Field("KnockbackModifier", &ChemistBossStats::KnockbackModifier)
        .Field("KnockbackCooldown", &ChemistBossStats::KnockbackCooldown)
        .Field("BombSpeed", &ChemistBossStats::BombSpeed)
        .Field("ExplosiveBombTime", &ChemistBossStats::ExplosiveBombTime)
        .Field("ExplosiveBombBaseDamage", &ChemistBossStats::ExplosiveBombBaseDamage)
        .Field("ExplosiveBombRadius", &ChemistBossStats::ExplosiveBombRadius)
        .Field("SmokeBombRadius", &ChemistBossStats::SmokeBombRadius)
        .Field("SmokeBombLifespan", &ChemistBossStats::SmokeBombLifespan)
        .Field("SmokeBombBaseDamage", &ChemistBossStats::SmokeBombBaseDamage)
        .Field("SmokeBombDamageInterval", &ChemistBossStats::SmokeBombDamageInterval)
        .Field("SmokeBombDelayBeforeFirstDamage", &ChemistBossStats::SmokeBombDelayBeforeFirstDamage)
        .Field("AggroHeavyExplosiveBombs", &ChemistBossStats::AggroHeavyExplosiveBombs)
        .Field("AggroHeavySmokeBombs", &ChemistBossStats::AggroHeavySmokeBombs);
  }
};

}  // namespace planetbot
