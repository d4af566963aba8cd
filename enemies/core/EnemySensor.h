#pragma once

#include <string>
#include <vector>

#include "enemies/core/EnemyEvents.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class Plate;

/// An enemy's detection of the robot. Once active it scans a few times a second for the robot
/// in sight and answers alerts (hits, missile blasts, plates, bomb defusing); the target it
/// finds stays until it is deactivated.
class EnemySensor : public pb::Component, public IEnemyDamageEvents {
 public:
  /// Broadcast to every sensor: something happened at this point.
  static inline pb::Event<pb::Vector3> OnAlert;

  pb::Transform* Target() const;
  bool HasTarget() const { return static_cast<bool>(_target); }
  bool Active() const { return _active; }
  float Range() const { return _range; }
  void Activate() { _active = true; }
  void Deactivate();

  /// Takes `player` as target when there is none, with the detection feedback when asked.
  void DetectPlayer(pb::Transform& player, bool playFeedback);
  /// The same with the scene object named "Player"; nothing without one.
  void DetectPlayer(bool playFeedback);

  void OnEnemyAlert(const pb::Vector3& position);
  void OnPlayerMissileExplode(const pb::Vector3& position) { OnEnemyAlert(position); }
  void OnPartialBombDefuse();
  void OnPressurePlateActivated(Plate& plate);
  /// Every hit, the killing one too, alerts the enemies around this one.
  void OnEnemyDamage(const EnemyDamageData& data) override;

  static void Describe(pb::Fields<EnemySensor>& f) {
    f.Field("_range", &EnemySensor::_range)
        .Field("_scanFrequency", &EnemySensor::_scanFrequency)
        .Field("_scanLayerMask", &EnemySensor::_scanLayerMask);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float _range = 10;                        ///< metres of scans and alerts
  float _scanFrequency = 5;                 ///< scans a second while searching, > 0
  std::vector<std::string> _scanLayerMask;  ///< layer names the scan looks at
  pb::Handle<pb::GameObject> _target;
  bool _active = false;
  SimpleTimerRef _scanTimer;
  uint32_t _mask = 0;
  pb::Subscription _onAlert;
  pb::Subscription _onMissileExplode;
  pb::Subscription _onDefusePart;
  pb::Subscription _onPlateActivated;
};

}  // namespace planetbot
