#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/PlayerDamageSource.h"
#include "player/PlayerStats.h"

namespace pb {
class Transform;
}

namespace planetbot {

class PlayerHealthBar;
class PlayerJetpackDot;

/// The robot's hit points. Every hazard hurts it through `TakeDamage`, which applies the
/// loadout's defences and announces a death twice: first to the robot's own components
/// (`IPlayerEvents`), then to the game (`OnPlayerDead`). Obstacles go through `ObstacleKill`:
/// back to the last respawn point at a fifth of the maximum, or death.
///
/// Dead is final for the run: later hits, restores and obstacles are ignored.
class Player : public pb::Component {
 public:
  static inline pb::Event<Player&> OnPlayerSpawned;
  static inline pb::Event<Player&> OnPlayerDead;

  float Health() const { return _health; }
  /// `Health` over the maximum after the last change.
  float HealthPercent() const { return _healthPercent; }
  /// The maximum hit points: the run loadout's.
  int HP() const;
  bool FullHealth() const;
  bool Dead() const { return _health == 0; }
  PlayerDamageSource LastDamageSource() const { return _lastDamageSource; }
  pb::Transform* PrimaryMuzzle() const;

  /// The only way to hurt the robot.
  void TakeDamage(float damage, PlayerDamageSource source);
  /// `damage` after the loadout's defence effects.
  float CalculateDamage(float damage, PlayerDamageSource source) const;
  /// Heals up to the maximum.
  void Restore(float hp);
  /// A medpack: restores `restorePercent` (0..1) of the maximum.
  void OnHealthCollected(float restorePercent);
  /// An obstacle caught the robot: back to the last respawn point at a cost, or death.
  void ObstacleKill(bool fall);
  /// Listener of the movement's fall event.
  void OnFall() { ObstacleKill(true); }
  /// The robot stands on the respawn point again: the respawn is paid now.
  void OnPlayerRespawn();
  /// The bomb of a bomb stage went off.
  void OnBombExploded();
  /// Plays the burning effect for `_fireDuration` from now.
  void SetOnFire();
  void OnJetpackTakeOff() { _jetpackActive = true; }
  void OnJetpackLanding() { _jetpackActive = false; }
  bool JetpackActive() const { return _jetpackActive; }
  /// The ground dot shows only while flying over ground within 10 units below.
  bool IsJetpackDotHidden() const;
  /// The first pickup of a loot bundle: the power core burst when `blueVfx`, else tech parts.
  void OnScrapCollected(bool blueVfx);
  void SendPlayerDeadEvent(PlayerDamageSource source);

  static void Describe(pb::Fields<Player>& f) {
    f.Field("_stats", &Player::_stats)
        .Field("_primaryMuzzle", &Player::_primaryMuzzle)
        .Field("_fireParticles", &Player::_fireParticles)
        .Field("_fireDuration", &Player::_fireDuration)
        .Field("_healthRestoreParticles", &Player::_healthRestoreParticles)
        .Field("_collectScrapParticles", &Player::_collectScrapParticles)
        .Field("_collectPowerCoreParticles", &Player::_collectPowerCoreParticles)
        .Field("_animator", &Player::_animator);
    f.Method("OnFall", &Player::OnFall);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 private:
  const PlayerStats& Stats() const;
  void SetHealth(float health);

  std::shared_ptr<const PlayerStats> _stats;
  pb::Handle<pb::GameObject> _primaryMuzzle;
  pb::Handle<pb::ParticleSystem> _fireParticles;
  float _fireDuration = 1;  ///< seconds the burning effect lasts after the last burn, >= 0
  pb::Handle<pb::ParticleSystem> _healthRestoreParticles;
  pb::Handle<pb::ParticleSystem> _collectScrapParticles;
  pb::Handle<pb::ParticleSystem> _collectPowerCoreParticles;
  pb::Handle<pb::Animator> _animator;

  float _health = 0;
  float _healthPercent = 1;
  PlayerDamageSource _lastDamageSource = PlayerDamageSource::Default;
  SimpleTimerRef _fireTimer;
  SimpleTimerRef _firePlatformTimer;
  bool _jetpackActive = false;
  // Charged when the level controller reports the robot back on its respawn point; set only
  // by an obstacle that asked for that respawn, so one respawn costs once.
  bool _respawnPending = false;
  pb::Handle<pb::GameObject> _firePlatform;
  pb::Handle<PlayerHealthBar> _healthBar;
  pb::Handle<PlayerJetpackDot> _jetpackDot;
  pb::Subscription _onPlayerRespawn;
  pb::Subscription _onBombExploded;
  pb::Subscription _onGameOver;
  pb::Subscription _onJetpackTakeOff;
  pb::Subscription _onJetpackLand;
  pb::Subscription _onHealthCollected;
  pb::Subscription _onScrapCollected;
};

}  // namespace planetbot
