#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

class BombRing;

/// The bomb of a bomb stage, defused by standing still beside it while its ring fills. The
/// countdown that ends the robot belongs to the in-level interface: the bomb itself never
/// goes off.
class Bomb : public pb::Component {
 public:
  bool Proximity() const { return _proximity; }
  bool Defused() const { return _defused; }
  BombRing* Ring() const { return _ui.Get(); }
  void DefuseBomb();

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

  static void Describe(pb::Fields<Bomb>& f) {
    f.Field("_defuseDuration", &Bomb::_defuseDuration).Field("_groundParticles", &Bomb::_groundParticles);
    f.Method("DefuseBomb", &Bomb::DefuseBomb);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float _defuseDuration = 8;  ///< seconds of standing to defuse, > 0
  pb::Handle<pb::ParticleSystem> _groundParticles;
  pb::Handle<pb::BoxCollider> _collider;
  bool _proximity = false;
  bool _defused = false;
  pb::Handle<BombRing> _ui;
};

}  // namespace planetbot
