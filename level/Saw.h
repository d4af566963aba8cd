#pragma once

#include <memory>

#include "level/TrapStats.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

/// A spinning saw that slides back and forth along its local x from the start of play and
/// hurts the robot on every entry into its trigger.
class Saw : public pb::Component {
 public:
  pb::EventList<> OnStartMovement;  ///< listeners assigned in content

  float Direction() const { return _direction; }
  void OnGameStart();

  void OnTriggerEnter(pb::Collider& other) override;

  static void Describe(pb::Fields<Saw>& f) {
    f.Field("_stats", &Saw::_stats)
        .Field("_moveDelay", &Saw::_moveDelay)
        .Field("_movePositionDelay", &Saw::_movePositionDelay)
        .Field("_moveSpeed", &Saw::_moveSpeed)
        .Field("_moveEase", &Saw::_moveEase)
        .Field("_moveOffset", &Saw::_moveOffset)
        .Field("_angularSpeed", &Saw::_angularSpeed)
        .Field("OnStartMovement", &Saw::OnStartMovement);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  const SawStats& Stats() const;
  pb::StepList Slide();

  std::shared_ptr<const SawStats> _stats;
  float _moveDelay = 0;             ///< seconds of wait before each slide, >= 0
  float _movePositionDelay = 0.5f;  ///< seconds of pause at each end, >= 0
  float _moveSpeed = 1;             ///< metres per second, > 0
  pb::Ease _moveEase = pb::Ease::InOutSine;
  float _moveOffset = 3.75f;  ///< metres; the saw slides between local x -offset and +offset
  float _angularSpeed = 180;  ///< degrees per second of spin
  float _direction = 1;       ///< spin direction, +1 or -1
  bool _sliding = false;
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
