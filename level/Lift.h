#pragma once

#include "foundation/time/SimpleTimer.h"
#include "level/TriggerOccupancy.h"
#include "level/WaveSpawner.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

class WaveSpawnPoint;

/// An elevator shaft with two sliding doors: brings a wave group up from below, then closes
/// once nothing is left in the shaft.
class Lift : public WaveSpawner {
 public:
  /// Opens at once whatever the stagger delay (a lift never waits).
  std::vector<pb::InstanceId> Spawn(const pb::Prefab& spawnTemplate, float delay) override;
  bool ReadyToSpawn() const override { return !_open && !Obstructed(); }
  bool Open() const { return _open; }
  bool Closing() const { return _closing; }
  /// Something live is in the shaft.
  bool Obstructed() const { return _inside.Occupied(); }

  static void Describe(pb::Fields<Lift>& f);

  void OnTriggerEnter(pb::Collider& other) override {
    if (Blocks(other)) _inside.Enter(other);
  }
  void OnTriggerExit(pb::Collider& other) override { _inside.Exit(other); }

 protected:
  void Update() override;

 private:
  pb::StepList CloseSequence();

  pb::Handle<pb::GameObject> _leftDoor;
  pb::Handle<pb::GameObject> _rightDoor;
  pb::Handle<pb::GameObject> _elevator;
  float _doorDuration = 0.5;  ///< seconds, > 0
  float _doorOffset = 1.75;   ///< metres; open doors at local x -offset and +offset
  pb::Ease _doorEase = pb::Ease::InOutSine;
  float _doorDelay = 0.25;        ///< seconds, >= 0; delay of the doors when closing
  float _elevatorDuration = 0.5;  ///< seconds, > 0
  float _elevatorDelay = 0.25;    ///< seconds, >= 0; delay of the platform's and the group's rise
  float _elevatorOffset = 3;      ///< metres; depth of the platform when down
  pb::Ease _elevatorEase = pb::Ease::InOutSine;
  float _closeAfter = 1.5;       ///< seconds of game time from opening to closing
  float _delayAfterClose = 0.5;  ///< seconds of game time from shut doors to ready

  pb::Handle<WaveSpawnPoint> _currentSpawn;
  TriggerOccupancy _inside;
  bool _open = false;
  bool _closing = false;
  SimpleTimerRef _closeTimer;
};

}  // namespace planetbot
