#pragma once

#include <memory>

#include "enemies/TeslaCoilBoss/TeslaCoilBossStats.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A lightning storm summoned by the tesla coil boss onto the robot: after `StormAimTime` it
/// strikes every robot within `StormRadius` every `StormDamageInterval` seconds for
/// `StormLifetime` seconds (source `Lightning`), then goes 5 s later. Its two event lists start
/// and stop its particles in content.
class LightningStorm : public pb::Component {
 public:
  pb::EventList<> OnDamageStarted;
  pb::EventList<> OnDamageFinished;

  bool Damaging() const { return SimpleTimer::Running(_durationTimer); }

  static void Describe(pb::Fields<LightningStorm>& f) {
    f.Field("_stats", &LightningStorm::_stats)
        .Field("OnDamageStarted", &LightningStorm::OnDamageStarted)
        .Field("OnDamageFinished", &LightningStorm::OnDamageFinished);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  const TeslaCoilBossStats& Stats() const;
  void DealDamage();

  std::shared_ptr<const TeslaCoilBossStats> _stats;
  SimpleTimerRef _startTimer;
  SimpleTimerRef _damageTimer;
  SimpleTimerRef _durationTimer;
};

}  // namespace planetbot
