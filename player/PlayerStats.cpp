/*
 * Derives damage from the record's factors and the hit points or attack the loadout singleton
 * holds at that moment; results stay fractional, so 0.2 of 99 hit points is 19.8.
 */
#include "player/PlayerStats.h"

#include "backend/run/PlayerLoadout.h"

namespace planetbot {

namespace {
float Atk() {
  return static_cast<float>(PlayerLoadout::Instance().PlayerAtk);
}
}  // namespace

int PlayerStats::GetPlayerHp() const {
  return PlayerLoadout::Instance().PlayerHp;
}

float PlayerStats::GetResapwnDamage() const {
  return RespawnDamagePercent * static_cast<float>(GetPlayerHp());
}

float PlayerStats::GetFirePlatformDamage() const {
  return FirePlatformDamagePercent * static_cast<float>(GetPlayerHp());
}

float PlayerStats::GetPrimaryDamage() const {
  return PrimaryDamageOfAtk * Atk();
}

float PlayerStats::GetMissileDamage(bool split) const {
  // With the default factors and an attack of 100 this is 750; the split upgrade lowers it to 750
  // x 0.75 = 562.5.
  float damage = MissileDamageOfAtk * Atk();
  return split ? damage * MissileSplitDamageModifier : damage;
}

float PlayerStats::GetMissileAreaDamage(bool boss) const {
  return (boss ? MissileAreaBossDamageOfAtk : MissileAreaDamageOfAtk) * Atk();
}

float PlayerStats::GetMinShotgunDamage() const {
  return MinShotgunDamageOfAtk * Atk();
}

float PlayerStats::GetMaxShotgunDamage() const {
  return MaxShotgunDamageOfAtk * Atk();
}

}  // namespace planetbot
