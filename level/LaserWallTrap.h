#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "level/TrapStats.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class Player;

/// A beam that switches on and off on a cycle from the start of play. Switched on, it hurts
/// the robot inside once per stay and pushes it away from the wall's plane; its emitter
/// blinks a warning over the last half second before the beam comes on.
class LaserWallTrap : public pb::Component {
 public:
  pb::EventList<> OnWallActivate;    ///< listeners assigned in content
  pb::EventList<> OnWallDeactivate;  ///< listeners assigned in content

  bool Active() const { return _active; }
  const SimpleTimer* WallTimer() const { return _wallTimer.get(); }
  /// Length of one warning sequence: interval x repeat x 2.
  float BlinkAnimationDuration() const {
    return _blinkAnimationInterval * static_cast<float>(_blinkAnimationRepeat) * 2;
  }

  /// Shows the lit emitter when `on`, the unlit one otherwise.
  void Blink(bool on);
  void ToggleWall();
  void OnGameStart();

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

  static void Describe(pb::Fields<LaserWallTrap>& f) {
    f.Field("_stats", &LaserWallTrap::_stats)
        .Field("_modelOn", &LaserWallTrap::_modelOn)
        .Field("_modelOff", &LaserWallTrap::_modelOff)
        .Field("_laserModel", &LaserWallTrap::_laserModel)
        .Field("OnWallActivate", &LaserWallTrap::OnWallActivate)
        .Field("OnWallDeactivate", &LaserWallTrap::OnWallDeactivate)
        .Field("_blinkAnimationInterval", &LaserWallTrap::_blinkAnimationInterval)
        .Field("_blinkAnimationRepeat", &LaserWallTrap::_blinkAnimationRepeat);
    f.Method("Blink", &LaserWallTrap::Blink).Method("ToggleWall", &LaserWallTrap::ToggleWall);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const LaserWallTrapStats& Stats() const;
  void DealDamage();
  pb::StepList WarningBlink();

  std::shared_ptr<const LaserWallTrapStats> _stats;
  pb::Handle<pb::GameObject> _modelOn;
  pb::Handle<pb::GameObject> _modelOff;
  pb::Handle<pb::GameObject> _laserModel;
  float _blinkAnimationInterval = 0.125f;  ///< seconds, half period of the warning blink
  int _blinkAnimationRepeat = 2;           ///< off-on cycles of the warning blink

  bool _active = false;
  SimpleTimerRef _wallTimer;
  pb::Handle<Player> _player;
  bool _damageDealt = false;
  bool _warned = false;  // a warning has been started in this inactive phase
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
