#pragma once

#include <memory>
#include <optional>

#include "foundation/geometry/QuadraticBezierCurve.h"
#include "foundation/time/SimpleTimer.h"
#include "level/LootConfig.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

/// One pickup of a loot bundle: scattered by physics, frozen once it has settled, then flown
/// along a curve into the robot, where it credits the run and goes. The kinds differ only in
/// what they credit and announce.
///
/// Settling counts solid contacts only: a trigger volume the pickup falls through (a trap, a
/// plate, a section's areas) reports no collision, so it does not make the pickup collectible.
class Loot : public pb::Component {
 public:
  /// The first pickup of a bundle reached the robot: the bundle's identity. Every pickup of
  /// that bundle stops counting as a possible first arrival.
  static inline pb::Event<int> OnLootPointCollected;

  /// Settled and ready to fly.
  virtual bool Collectible() const { return _collectible; }
  /// The bundle glows blue on arrival when it holds this kind.
  virtual bool BlueVfx() const { return false; }

  /// Starts the flight to `player` when collectible; otherwise does nothing.
  void Collect(pb::GameObject& player, int lootPointID, int count, bool blueVfx);
  /// Freezes the pickup (collectible) on the next frame.
  void ExpirePhysics();
  /// Shows or hides the model.
  void Blink(bool on);
  pb::GameObject* Model() const { return _model.Get(); }
  bool Collecting() const { return _collecting; }
  bool TriggerFeedback() const { return _triggerFeedback; }
  int LootPointID() const { return _lootPointID; }

  void OnCollisionEnter(const pb::Collision& collision) override;

  /// The fields every kind shares; each kind's `Describe` starts with it, since the registry
  /// finds fields on the exact type.
  template <class T>
  static void DescribeLoot(pb::Fields<T>& f) {
    f.template Field<std::shared_ptr<const planetbot::LootConfig>>("_lootConfig", &T::_lootConfig)
        .template Field<std::shared_ptr<const planetbot::StoryConfig>>("_storyConfig", &T::_storyConfig)
        .template Field<float>("_maxPhysicsTime", &T::_maxPhysicsTime)
        .template Field<float>("_collectSpeed", &T::_collectSpeed)
        .template Field<float>("_collectOffsetY", &T::_collectOffsetY)
        .template Field<float>("_curveOffset", &T::_curveOffset)
        .template Field<float>("_verticalThreshold", &T::_verticalThreshold)
        .template Field<float>("_collectAngularSpeed", &T::_collectAngularSpeed)
        .template Field<pb::Handle<pb::GameObject>>("_model", &T::_model);
  }

 protected:
  /// The first arrival of its bundle; `blueVfx` tells whether the bundle holds a power core.
  virtual void OnFirstCollected(bool /*blueVfx*/) {}
  /// The kind's credit.
  virtual void OnCollected() = 0;
  /// The campaign level index the yields depend on; -1 when no stage is found.
  int LevelIndex() const;
  const planetbot::LootConfig& Config() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  std::shared_ptr<const planetbot::LootConfig> _lootConfig;
  std::shared_ptr<const planetbot::StoryConfig> _storyConfig;
  float _maxPhysicsTime = 2;          ///< seconds of free fall before the pickup is frozen, >= 0
  float _collectSpeed = 10;           ///< metres per second along the straight line, > 0
  float _collectOffsetY = 2;          ///< metres above the robot where the flight ends
  float _curveOffset = 3;             ///< metres of sideways and upward bend
  float _verticalThreshold = -2.5f;   ///< world height (m) below which a falling pickup freezes
  float _collectAngularSpeed = 2500;  ///< degrees per second, scale of the flight's spin
  pb::Handle<pb::GameObject> _model;

 private:
  void Freeze();
  void FlightStep(float dt);
  void EndCollecting();

  bool _collectible = false;
  pb::Handle<pb::Rigidbody> _rigidbody;
  SimpleTimerRef _physicsTimer;
  bool _collecting = false;
  float _relativeSpeed = 0;
  std::optional<QuadraticBezierCurve> _collectCurve;
  float _collectTime = 0;
  pb::Handle<pb::GameObject> _player;
  pb::Vector3 _collectRotation{0, 0, 0};
  int _lootPointID = -1;
  int _lootCount = 0;
  bool _blueVfx = false;
  bool _triggerFeedback = true;
  bool _ended = false;
  pb::Subscription _onLootPointCollected;
};

}  // namespace planetbot
