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
#include "platform/physics/SphereCollider.h"

namespace planetbot {

/// A proximity mine: the robot sets off its fuse, which blinks faster and faster and then
/// blows the mine up, hurting the robot and the enemies around it that are not behind cover.
class Mine : public pb::Component {
 public:
  pb::EventList<> OnDetect;   ///< listeners assigned in content
  pb::EventList<> OnExplode;  ///< listeners assigned in content

  bool Burning() const { return _blink; }
  bool Exploded() const { return _exploded; }
  const SimpleTimer* BlinkTimer() const { return _blinkTimer.get(); }
  /// Blows up once: blast, detection off, the mine goes after its time.
  void Explode();
  void OnGameStart();

  void OnTriggerEnter(pb::Collider& other) override;

  static void Describe(pb::Fields<Mine>& f) {
    f.Field("_stats", &Mine::_stats)
        .Field("_modelOn", &Mine::_modelOn)
        .Field("_modelOff", &Mine::_modelOff)
        .Field("OnDetect", &Mine::OnDetect)
        .Field("OnExplode", &Mine::OnExplode)
        .Field("_maxBlinkInterval", &Mine::_maxBlinkInterval)
        .Field("_minBlinkInterval", &Mine::_minBlinkInterval);
    f.Method("Explode", &Mine::Explode);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const MineStats& Stats() const;
  void Blast();

  std::shared_ptr<const MineStats> _stats;
  pb::Handle<pb::GameObject> _modelOn;
  pb::Handle<pb::GameObject> _modelOff;
  float _maxBlinkInterval = 0.2f;    ///< seconds between blinks at the start of the fuse
  float _minBlinkInterval = 0.075f;  ///< seconds between blinks at its end
  pb::Handle<pb::SphereCollider> _collider;
  SimpleTimerRef _explodeTimer;
  bool _exploded = false;
  SimpleTimerRef _blinkTimer;
  bool _blink = false;
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
