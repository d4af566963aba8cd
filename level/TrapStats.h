/*
 * Holds the default tuning of five traps in plain structs, whose Describe functions expose the
 * fields to reflection by name. The damage getters ask for the aggression state on every call, so
 * a trap's fraction can change between two hits; a caller that stores the result would miss the
 * switch. A new field needs its own entry in Describe to be exposed.
 */
#pragma once

#include "level/HazardAggro.h"
#include "platform/core/Reflection.h"

namespace planetbot {

// The traps' tuning assets ("Config/Level/Traps/..."). Damage is a fraction (0..1) of the
// robot's maximum hit points, the aggressive fraction while enemy aggression holds.

struct LaserWallTrapStats {
  // Against 200 maximum hit points, the calm fraction costs 30 and the aggressive one 40.
  float DamagePercent = 0.15f;
  float AggroDamagePercent = 0.2f;
  // One beam phase and one pause last 3.5 s together by default.
  float ActiveDuration = 1;       ///< seconds the beam is on, > 0
  float InactiveDuration = 2.5f;  ///< seconds the beam is off, > 0

  float GetDamagePercent() const { return HazardAggro::Active() ? AggroDamagePercent : DamagePercent; }
  static void Describe(pb::Fields<LaserWallTrapStats>& f) {
    f.Field("DamagePercent", &LaserWallTrapStats::DamagePercent)
        .Field("AggroDamagePercent", &LaserWallTrapStats::AggroDamagePercent)
        .Field("ActiveDuration", &LaserWallTrapStats::ActiveDuration)
        .Field("InactiveDuration", &LaserWallTrapStats::InactiveDuration);
  }
};

// Milder than the laser wall by default: 0.1 and 0.15 instead of 0.15 and 0.2, with one on and one
// off phase taking 3 s.
struct ShockWallStats {
  float DamagePercent = 0.1f;
  float AggroDamagePercent = 0.15f;
  float ActiveDuration = 1;    ///< seconds, > 0
  float InactiveDuration = 2;  ///< seconds, > 0

  float GetDamagePercent() const { return HazardAggro::Active() ? AggroDamagePercent : DamagePercent; }
  static void Describe(pb::Fields<ShockWallStats>& f) {
    f.Field("DamagePercent", &ShockWallStats::DamagePercent)
        .Field("AggroDamagePercent", &ShockWallStats::AggroDamagePercent)
        .Field("ActiveDuration", &ShockWallStats::ActiveDuration)
        .Field("InactiveDuration", &ShockWallStats::InactiveDuration);
  }
};

struct SpikesStats {
  float DamagePercent = 0.1f;
  float AggroDamagePercent = 0.15f;
  // The defaults give a cycle of 3 s, a third of it raised.
  float UpTime = 1;    ///< seconds raised, > 0
  float DownTime = 2;  ///< seconds sunk, > 0

  float GetDamagePercent() const { return HazardAggro::Active() ? AggroDamagePercent : DamagePercent; }
  static void Describe(pb::Fields<SpikesStats>& f) {
    f.Field("DamagePercent", &SpikesStats::DamagePercent)
        .Field("AggroDamagePercent", &SpikesStats::AggroDamagePercent)
        .Field("UpTime", &SpikesStats::UpTime)
        .Field("DownTime", &SpikesStats::DownTime);
  }
};

// Has no durations, unlike the walls and spikes: only the two damage fractions are tuned here.
struct SawStats {
  float DamagePercent = 0.1f;
  float AggroDamagePercent = 0.15f;

  float GetDamagePercent() const { return HazardAggro::Active() ? AggroDamagePercent : DamagePercent; }
  static void Describe(pb::Fields<SawStats>& f) {
    f.Field("DamagePercent", &SawStats::DamagePercent)
        .Field("AggroDamagePercent", &SawStats::AggroDamagePercent);
  }
};

struct MineStats {
  float DamagePercent = 0.15f;
  float AggroDamagePercent = 0.2f;
  float DamageRadius = 3;           ///< metres, >= 0
  // Aggression does not alter this one: an enemy with 80 maximum hit points has 40 as its share,
  // calm or not.
  float EnemyDamagePercent = 0.5f;  ///< fraction of the enemy's maximum hit points
  float EnemyKnockbackForce = 1.75f;
  float ExplodeTime = 1.5f;  ///< seconds of fuse, > 0
  // Counted after the fuse, so by default the mine goes 6.5 s after the fuse starts.
  float DestroyAfter = 5;    ///< seconds from the blast until the mine goes, >= 0

  // Picks the robot's fraction only; enemies have their own field.
  float GetDamagePercent() const { return HazardAggro::Active() ? AggroDamagePercent : DamagePercent; }
  static void Describe(pb::Fields<MineStats>& f) {
    f.Field("DamagePercent", &MineStats::DamagePercent)
        .Field("AggroDamagePercent", &MineStats::AggroDamagePercent)
        .Field("DamageRadius", &MineStats::DamageRadius)
        .Field("EnemyDamagePercent", &MineStats::EnemyDamagePercent)
        .Field("EnemyKnockbackForce", &MineStats::EnemyKnockbackForce)
        .Field("ExplodeTime", &MineStats::ExplodeTime)
        .Field("DestroyAfter", &MineStats::DestroyAfter);
  }
};

}  // namespace planetbot
