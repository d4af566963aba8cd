#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "player/PlayerDamageSource.h"
#include "player/PlayerStats.h"

namespace planetbot {

/// The robot's hit points: every hazard hurts it through `TakeDamage`, and obstacles that
/// catch it go through `ObstacleKill`.
///
/// STAND-IN for the robot's health component: the least that lets a level run (spawn and
/// death announcements, damage, obstacle respawn). The robot's own component replaces this
/// file and keeps these names.
class Player : public pb::Component {
 public:
  /// The robot's tuning record; its hit points come from the run loadout. Without one the
  /// robot has `MaxHealth` and pays `RespawnDamagePercent` of it per obstacle respawn.
  std::shared_ptr<const PlayerStats> Stats;
  float MaxHealth = 400;              ///< hit points, > 0
  float RespawnDamagePercent = 0.2f;  ///< fraction of the maximum, 0..1

  static inline pb::Event<Player&> OnPlayerSpawned;
  static inline pb::Event<Player&> OnPlayerDead;

  float Health() const { return _health; }
  /// The maximum hit points.
  int HP() const;
  bool FullHealth() const;
  bool Dead() const { return _health <= 0; }
  PlayerDamageSource LastDamageSource() const { return _lastDamageSource; }

  void TakeDamage(float damage, PlayerDamageSource source);
  /// An obstacle caught the robot: back to the last respawn point at a cost, or death.
  void ObstacleKill(bool fall);
  /// Listener of the movement's fall event.
  void OnFall() { ObstacleKill(true); }

  static void Describe(pb::Fields<Player>& f) {
    f.Field("Stats", &Player::Stats)
        .Field("MaxHealth", &Player::MaxHealth)
        .Field("RespawnDamagePercent", &Player::RespawnDamagePercent);
    f.Method("OnFall", &Player::OnFall);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SendPlayerDeadEvent(PlayerDamageSource source);

  float _health = 0;
  PlayerDamageSource _lastDamageSource = PlayerDamageSource::Default;
};

}  // namespace planetbot
