#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

/// What the bomb spawner hands a bomb before its first run.
struct EnemyBombData {
  float Speed = 0;  ///< metres a second along the straight line from origin to the aimed point
  pb::Vector3 Origin{0, 0, 0};
  pb::Vector3 Destination{0, 0, 0};  ///< the aimed landing point
  float ExplodeTime = 0;             ///< seconds; read by the kinds
};

/// A lobbed bomb or barrel of a boss: flies kinematically on an arc that ends
/// `_landingOffset` short of the aimed point (in the ground plane), then rolls on under
/// physics for `_rollTime` and lands, where the kind acts (`OnBombLanded`, once). A ground
/// marker shows the aimed point from the launch until the bomb lands or goes. The object is
/// removed `_maxLifeTime` after its first run, whatever its phase.
///
/// A throw onto its own origin has no arc: it ends at the first step and rolls nowhere.
/// Kinds subclass it; each subclass's `Describe` starts with `DescribeBomb(f)`.
class EnemyBomb : public pb::Component {
 public:
  EnemyBombData Data;

  bool Flying() const { return _flying; }
  bool Rolling() const { return _rolling; }
  float Height() const { return _height; }
  /// Where the arc ends.
  const pb::Vector3& ArcEnd() const { return _destination; }
  /// The landing marker while it stands.
  pb::GameObject* GroundSymbol() const { return _groundSymbol.Get(); }

  template <class T>
  static void DescribeBomb(pb::Fields<T>& f) {
    f.template Field<float>("_maxLifeTime", &T::_maxLifeTime)
        .template Field<float>("_maxHeight", &T::_maxHeight)
        .template Field<float>("_minHeight", &T::_minHeight)
        .template Field<float>("_maxDistance", &T::_maxDistance)
        .template Field<float>("_landingOffset", &T::_landingOffset)
        .template Field<bool>("_randomRotation", &T::_randomRotation)
        .template Field<float>("_randomRotationSpeed", &T::_randomRotationSpeed)
        .template Field<float>("_rollForce", &T::_rollForce)
        .template Field<float>("_rollTime", &T::_rollTime)
        .template Field<pb::Prefab>("_groundSymbolTemplate", &T::_groundSymbolTemplate)
        .template Field<pb::Vector3>("_groundSymbolOffset", &T::_groundSymbolOffset);
  }

 protected:
  void Awake() override;
  void Start() override;
  /// Empty here; kinds count their fuses.
  void Update() override {}
  void FixedUpdate() override;
  void OnDestroy() override;
  /// The kind's explosion, smoke or fire, once at the end of the roll.
  virtual void OnBombLanded() = 0;

  float _maxLifeTime = 15;   ///< seconds, > 0
  float _maxHeight = 7;      ///< arc height at `_maxDistance`
  float _minHeight = 2;      ///< arc height of a throw of 0
  float _maxDistance = 14;   ///< metres, > 0
  float _landingOffset = 2;  ///< metres the arc ends short of the aimed point
  bool _randomRotation = false;
  float _randomRotationSpeed = 240;  ///< degrees a second at most
  float _rollForce = 3;              ///< metres a second at the start of the roll
  float _rollTime = 1.5f;            ///< seconds, >= 0
  pb::Prefab _groundSymbolTemplate;
  pb::Vector3 _groundSymbolOffset{0, 0.1f, 0};
  pb::Handle<pb::Rigidbody> _rigidbody;

 private:
  void Launch();
  void StartRoll();
  void RemoveGroundSymbol();

  bool _flying = false;
  bool _rolling = false;
  float _relativeSpeed = 0;
  float _time = 0;
  float _height = 0;
  pb::Vector3 _origin{0, 0, 0};
  pb::Vector3 _destination{0, 0, 0};
  SimpleTimerRef _rollTimer;
  pb::Quaternion _rotation = pb::Quat::Identity;
  pb::Vector3 _randomAngularVelocity{0, 0, 0};
  pb::Handle<pb::GameObject> _groundSymbol;
};

}  // namespace planetbot
