#pragma once

namespace pb {
class Animator;
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace pb

namespace planetbot {

class IPlayerMovement;
class PlayerJets;
class PlayerModelTilt;
class PlayerWeapon;

/// A snapshot handed to every movement state call; built fresh by the movement so a state
/// never keeps a view of the robot between calls. Missing parts are null.
struct PlayerContext {
  pb::Transform* Player = nullptr;
  pb::Animator* Animator = nullptr;
  IPlayerMovement* Movement = nullptr;
  PlayerWeapon* Weapon = nullptr;
  /// The controller's grounded flag when the record was built.
  bool IsGrounded = false;
  pb::AudioSource* FootstepsAudio = nullptr;
  PlayerJets* Jets = nullptr;
  PlayerModelTilt* ModelTilt = nullptr;
  /// Inside an obstacle section.
  bool Obstacle = false;
  pb::ParticleSystem* LandingParticles = nullptr;
  /// The tuning record asks for automatic take-off and the ledge sensor sees a ledge ahead.
  bool AutoTakeOff = false;
};

}  // namespace planetbot
