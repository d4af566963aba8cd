#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "player/PlayerDamageSource.h"

namespace planetbot {

/// The robot's hit points: every hazard hurts it through `TakeDamage`, and obstacles that
/// catch it go through `ObstacleKill`.
///
/// STAND-IN for the robot's health component: the least that lets a level run (spawn and
/// death announcements, damage, obstacle respawn). The robot's own component replaces this
/// file and keeps these names.
class Player : public pb::Component {
 public:
  float MaxHealth = 400;              ///< hit points, > 0
  float RespawnDamagePercent = 0.2f;  ///< fraction of MaxHealth an obstacle respawn costs, 0..1

  static inline pb::Event<Player&> OnPlayerSpawned;
  static inline pb::Event<Player&> OnPlayerDead;

  float Health() const { return _health; }
  int HP() const { return static_cast<int>(MaxHealth); }
  bool FullHealth() const;
  bool Dead() const { return _health <= 0; }
  PlayerDamageSource LastDamageSource() const { return _lastDamageSource; }

  void TakeDamage(float damage, PlayerDamageSource source);
  /// An obstacle caught the robot: back to the last respawn point at a cost, or death.
  void ObstacleKill(bool fall);
  /// Listener of the movement's fall event.
  void OnFall() { ObstacleKill(true); }

  static void Describe(pb::Fields<Player>& f) {
    f.Field("MaxHealth", &Player::MaxHealth).Field("RespawnDamagePercent", &Player::RespawnDamagePercent);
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
