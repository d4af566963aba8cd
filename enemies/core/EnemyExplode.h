/*
 * Declares the wreck's one action, `Play`, and the ranges it draws from, which content can set
 * through `Describe`.
 */
#pragma once

#include "enemies/core/EnemyDamage.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The wreck of an enemy: throws its parts (the rigid children of `_model`) away from the
/// killing hit.
class EnemyExplode : public pb::Component {
 public:
  pb::EventList<> OnExplode;  ///< listeners assigned in content

  // Without a model no part moves, but `OnExplode` is still invoked.
  void Play(const EnemyDamage& damage);
  pb::Vector3 CalculateForce(const EnemyDamage& damage) const;
  pb::Vector3 CalculateTorque() const;

  static void Describe(pb::Fields<EnemyExplode>& f) {
    f.Field("OnExplode", &EnemyExplode::OnExplode)
        .Field("_model", &EnemyExplode::_model)
        .Field("_primaryModifier", &EnemyExplode::_primaryModifier)
        .Field("_minForce", &EnemyExplode::_minForce)
        .Field("_maxForce", &EnemyExplode::_maxForce)
        .Field("_minTorque", &EnemyExplode::_minTorque)
        .Field("_maxTorque", &EnemyExplode::_maxTorque)
        .Field("_dispersion", &EnemyExplode::_dispersion);
  }

 private:
  pb::Handle<pb::GameObject> _model;
  // Applies to `Primary` hits only: impulses of 8 to 10 become 6 to 7.5.
  float _primaryModifier = 0.75f;
  float _minForce = 8;
  float _maxForce = 10;
  float _minTorque = 1.5f;
  float _maxTorque = 2;
  // Full width of the sideways and vertical spread for one unit forward: 0.2 gives offsets from
  // -0.1 to 0.1, about 6 degrees to either side.
  pb::Vector2 _dispersion{0.2f, 0.2f};
};

}  // namespace planetbot
