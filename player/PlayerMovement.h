#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/CharacterController.h"
#include "platform/presentation/Animator.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/IPlayerEvents.h"
#include "player/IPlayerMovement.h"
#include "player/IPlayerStateManager.h"
#include "player/PlayerContext.h"
#include "player/PlayerControls.h"
#include "player/PlayerJets.h"
#include "player/PlayerModelTilt.h"
#include "player/PlayerStats.h"
#include "player/PlayerTakeOffDetector.h"
#include "player/PlayerWeapon.h"

namespace planetbot {

class IPlayerState;
class PlayerFallState;
class PlayerFlyState;
class PlayerRunState;

/// Moves the robot through its character controller with a small state machine: run on foot,
/// fly with the jetpack, fall off the level, and knockback. The states write `Velocity`; the
/// movement applies it once per frame, carried along by a moving platform it stands on.
///
/// While the controller is disabled (after a death, or while the robot is placed at a respawn
/// point) nothing runs at all.
class PlayerMovement : public pb::Component,
                       public IPlayerEvents,
                       public IPlayerStateManager,
                       public IPlayerMovement {
 public:
  /// Invoked once when a fall off the level has lasted its time; the robot's template points
  /// it at `Player::OnFall`.
  pb::EventList<> OnFall;

  PlayerMovement();
  ~PlayerMovement() override;

  /// The robot's height is below the fall threshold: it is dropping off the level.
  bool BelowFallThreshold() const;
  /// The same, under the name the level objects call.
  bool IsBelowFallThreshold() const { return BelowFallThreshold(); }
  /// Pushes the robot along `direction` (normalised here). Ignored while it falls off the
  /// level or is dead: the push would end the fall and leave it hanging in the air.
  void Knockback(const pb::Vector3& direction);
  /// Puts the robot at a point, the controller off while it is placed.
  void RespawnToPoint(const pb::Vector3& position, const pb::Quaternion& rotation);
  /// The jetpack button: takes off from the ground, refused (fail animation) otherwise.
  void OnJetpackButton(IAttackButton& button);
  void OnPlayerDead(PlayerDamageSource source) override;
  void OnPlayerRespawn();
  void OnPlayerObstacleEnter() { _obstacle = true; }
  void OnPlayerObstacleExit() { _obstacle = false; }

  void ResetState() override;
  void Fall() override;
  void Fly() override;

  pb::Vector3 Velocity() const override { return _velocity; }
  void SetVelocity(const pb::Vector3& velocity) override { _velocity = velocity; }
  bool IgnoreCollisions() const override { return _ignoreCollisions; }
  void SetIgnoreCollisions(bool ignore) override;

  /// The running state: none, or one of the states below.
  const IPlayerState* CurrentState() const { return _currentState; }
  bool Running() const;
  bool Flying() const;
  bool FallingState() const;
  bool KnockedBack() const { return _knockback; }
  /// The fall has been reported.
  bool Falling() const { return _falling; }
  const PlayerFlyState& FlyState() const { return *_flyState; }

  static void Describe(pb::Fields<PlayerMovement>& f) {
    f.Field("_stats", &PlayerMovement::_stats)
        .Field("_footstepsAudioSource", &PlayerMovement::_footstepsAudioSource)
        .Field("_gravity", &PlayerMovement::_gravity)
        .Field("_gravityScale", &PlayerMovement::_gravityScale)
        .Field("_fallAnimationThreshold", &PlayerMovement::_fallAnimationThreshold)
        .Field("_fallTime", &PlayerMovement::_fallTime)
        .Field("_animator", &PlayerMovement::_animator)
        .Field("_modelTilt", &PlayerMovement::_modelTilt)
        .Field("OnFall", &PlayerMovement::OnFall)
        .Field("_takeOffDetector", &PlayerMovement::_takeOffDetector)
        .Field("_landingParticles", &PlayerMovement::_landingParticles);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 private:
  void DetectState();
  void SwitchState(IPlayerState* state);
  void ApplyVelocity();
  PlayerContext Context();
  pb::CharacterController* Controller() const { return _characterController.Get(); }

  std::shared_ptr<const PlayerStats> _stats;
  pb::Handle<pb::AudioSource> _footstepsAudioSource;
  float _gravity = -9.81f;                ///< units per second squared; negative pulls down
  float _gravityScale = 3;                ///< factor on `_gravity`, >= 0
  float _fallAnimationThreshold = -0.5f;  ///< world height (units) below which the robot falls off the level
  float _fallTime = 1;                    ///< seconds in the fall before it counts, >= 0
  pb::Handle<pb::Animator> _animator;
  pb::Handle<PlayerModelTilt> _modelTilt;
  pb::Handle<PlayerTakeOffDetector> _takeOffDetector;
  pb::Handle<pb::ParticleSystem> _landingParticles;

  pb::Vector3 _velocity{0, -1, 0};
  bool _ignoreCollisions = false;
  pb::Handle<pb::CharacterController> _characterController;
  pb::Handle<PlayerWeapon> _weapon;
  pb::Handle<PlayerJets> _jets;
  IPlayerState* _currentState = nullptr;
  std::unique_ptr<PlayerFallState> _fallState;
  std::unique_ptr<PlayerRunState> _runState;
  std::unique_ptr<PlayerFlyState> _flyState;
  // Knockbacks are made per hit; the previous one lives until the next replaces it.
  std::unique_ptr<IPlayerState> _knockbackState;
  bool _falling = false;
  bool _dead = false;
  bool _obstacle = false;
  bool _knockback = false;
  pb::Handle<pb::GameObject> _platform;
  std::optional<pb::Vector3> _prevPlatformPosition;
  pb::Subscription _onJetpackButton;
  pb::Subscription _onPlayerRespawn;
  pb::Subscription _onObstacleEnter;
  pb::Subscription _onObstacleExit;
};

}  // namespace planetbot
