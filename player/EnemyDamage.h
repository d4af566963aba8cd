#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace planetbot {

/// What dealt a hit to an enemy.
enum class EnemyDamageSource : int32_t {
  Self = 0,
  Primary = 1,
  Shotgun = 2,
  ShotgunFinishingTouch = 3,
  Missile = 4,
  StatusEffect = 5,
  Barrel = 6,
  EnemyPart = 7,
  Mine = 8
};

/// The source's name as logs write it.
const char* EnemyDamageSourceName(EnemyDamageSource source);

/// One hit on an enemy, copied wherever it goes.
struct EnemyDamage {
  float Damage = 0;                ///< hit points before modifiers
  pb::Vector3 Direction{0, 0, 1};  ///< orients the death debris
  pb::Vector3 Knockback{0, 0, 0};  ///< push in metres; zero: none
  float Chill = 0;                 ///< seconds of chill; 0: none
  EnemyDamageSource Source = EnemyDamageSource::Primary;

  EnemyDamage() = default;
  EnemyDamage(float damage, const pb::Vector3& direction, EnemyDamageSource source, float chill)
      : Damage(damage), Direction(direction), Chill(chill), Source(source) {}
  EnemyDamage(float damage, const pb::Vector3& direction, EnemyDamageSource source,
              const pb::Vector3& knockback, float chill)
      : Damage(damage), Direction(direction), Knockback(knockback), Chill(chill), Source(source) {}

  bool HasKnockback() const;
  /// Pushes through a knockback state (cone blasts and barrels) instead of a nudge.
  bool ContinuousKnockback() const;
  /// Plays the knockback animation (cone blasts only).
  bool AnimateKnockback() const;
  bool HasChill() const;
};

}  // namespace planetbot
