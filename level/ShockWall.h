#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "level/TrapStats.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class Player;

/// A shock field that switches on and off on a cycle from the start of play; switched on,
/// it hurts the robot inside once per stay. No push and no warning.
class ShockWall : public pb::Component {
 public:
  pb::EventList<> OnWallActivate;    ///< listeners assigned in content
  pb::EventList<> OnWallDeactivate;  ///< listeners assigned in content

  bool Active() const { return _active; }
  const SimpleTimer* WallTimer() const { return _wallTimer.get(); }
  void ToggleWall();
  void OnGameStart();

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

  static void Describe(pb::Fields<ShockWall>& f) {
    f.Field("_stats", &ShockWall::_stats)
        .Field("OnWallActivate", &ShockWall::OnWallActivate)
        .Field("OnWallDeactivate", &ShockWall::OnWallDeactivate);
    f.Method("ToggleWall", &ShockWall::ToggleWall);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const ShockWallStats& Stats() const;

  std::shared_ptr<const ShockWallStats> _stats;
  bool _active = false;
  SimpleTimerRef _wallTimer;
  pb::Handle<Player> _player;
  bool _damageDealt = false;
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
