#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "player/IFirePlatform.h"

namespace planetbot {

class FirePlatformBlink;

/// A floor that burns and cools on a cycle, starting cool, and warns with a short blink just
/// before it ignites. The robot standing on it (tag "FirePlatform") reads `FireActive`.
class FirePlatform : public pb::Component, public IFirePlatform {
 public:
  pb::EventList<> OnFireStart;  ///< listeners assigned in content
  pb::EventList<> OnFireStop;   ///< listeners assigned in content

  bool FireActive() const override { return _fire; }
  const SimpleTimer* FireTimer() const { return _fireTimer.get(); }

  static void Describe(pb::Fields<FirePlatform>& f) {
    f.Field("_fireTime", &FirePlatform::_fireTime)
        .Field("_cooldownTime", &FirePlatform::_cooldownTime)
        .Field("OnFireStart", &FirePlatform::OnFireStart)
        .Field("OnFireStop", &FirePlatform::OnFireStop);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float _fireTime = 2;      ///< seconds of burning
  float _cooldownTime = 2;  ///< seconds of cool
  bool _fire = false;
  bool _blinked = false;
  SimpleTimerRef _fireTimer;
  pb::Handle<FirePlatformBlink> _blink;
};

}  // namespace planetbot
