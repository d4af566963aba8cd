#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/CharacterController.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// Footprints on snow and sand: one print per `_delta` travelled on the ground, right foot
/// first, then alternating. Other ground leaves none.
class PlayerFootstepsVfx : public pb::Component {
 public:
  static void Describe(pb::Fields<PlayerFootstepsVfx>& f) {
    f.Field("_delta", &PlayerFootstepsVfx::_delta)
        .Field("_gap", &PlayerFootstepsVfx::_gap)
        .Field("_snowLeftParticles", &PlayerFootstepsVfx::_snowLeftParticles)
        .Field("_snowRightParticles", &PlayerFootstepsVfx::_snowRightParticles)
        .Field("_sandLeftParticles", &PlayerFootstepsVfx::_sandLeftParticles)
        .Field("_sandRightParticles", &PlayerFootstepsVfx::_sandRightParticles);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float _delta = 1;   ///< units between prints, > 0
  float _gap = 0.5f;  ///< units from the centre line to a foot, >= 0
  pb::Handle<pb::ParticleSystem> _snowLeftParticles;
  pb::Handle<pb::ParticleSystem> _snowRightParticles;
  pb::Handle<pb::ParticleSystem> _sandLeftParticles;
  pb::Handle<pb::ParticleSystem> _sandRightParticles;
  pb::Handle<pb::CharacterController> _characterController;
  pb::Vector3 _lastEmitPosition{0, 0, 0};
  int _dir = 1;
};

}  // namespace planetbot
