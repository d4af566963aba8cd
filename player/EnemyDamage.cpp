/*
 * Names damage sources for logs and works out from a hit's push, chill and source how an enemy
 * reacts to it; both knockback styles build on HasKnockback, so a zero push answers false whatever
 * the source.
 */
#include "player/EnemyDamage.h"

namespace planetbot {

const char* EnemyDamageSourceName(EnemyDamageSource source) {
  switch (source) {
    case EnemyDamageSource::Self:
      return "Self";
    case EnemyDamageSource::Primary:
      return "Primary";
    case EnemyDamageSource::Shotgun:
      return "Shotgun";
    case EnemyDamageSource::ShotgunFinishingTouch:
      return "ShotgunFinishingTouch";
    case EnemyDamageSource::Missile:
      return "Missile";
    case EnemyDamageSource::StatusEffect:
      return "StatusEffect";
    case EnemyDamageSource::Barrel:
      return "Barrel";
    case EnemyDamageSource::EnemyPart:
      return "EnemyPart";
    case EnemyDamageSource::Mine:
      return "Mine";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "Unknown";
}

bool EnemyDamage::HasKnockback() const {
  return !pb::Mathf::Approximately(pb::Vec3::Magnitude(Knockback), 0);
}

bool EnemyDamage::ContinuousKnockback() const {
  return HasKnockback() &&
         (Source == EnemyDamageSource::Shotgun || Source == EnemyDamageSource::ShotgunFinishingTouch ||
          Source == EnemyDamageSource::Barrel);
}

// Narrower than ContinuousKnockback: a barrel's push is continuous but not animated, while a
// missile's push is neither.
bool EnemyDamage::AnimateKnockback() const {
  return HasKnockback() &&
         (Source == EnemyDamageSource::Shotgun || Source == EnemyDamageSource::ShotgunFinishingTouch);
}

bool EnemyDamage::HasChill() const {
  return !pb::Mathf::Approximately(Chill, 0);
}

}  // namespace planetbot
