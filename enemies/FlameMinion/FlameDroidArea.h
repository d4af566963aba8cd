#pragma once

#include <cstdint>
#include <memory>

#include "enemies/FlameMinion/FlameDroidStats.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/Renderer.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// The flame cone of a flame droid or minion; its object points along the flames. It shows the
/// cone marker on the ground while the enemy aims (blinking out as the aim ends) and, while
/// the flames burn, sets on fire and hurts the first robot in its cone at each tick.
class FlameDroidArea : public pb::Component {
 public:
  /// Seconds of the marker's whole blink (off and on `_aimAnimationRepeat` times).
  float HideAimAnimationDuration() const {
    return _aimAnimationInterval * static_cast<float>(_aimAnimationRepeat) * 2;
  }
  /// When hidden: stops a blink and shows the marker.
  void ShowAim();
  /// When shown: marks it hidden and hides it, with the blink when `animated`.
  void HideAim(bool animated);
  /// Ticks after the delay, then at every interval, until `StopDamage`.
  void StartDamage();
  void StopDamage() { _damage = false; }
  /// One tick: the first "Players" collider within reach and inside the cone burns.
  void DealDamage();
  /// Whether `target` lies within half the cone's opening of the flames' direction.
  bool CheckDamageAngle(const pb::Transform& target) const;

  bool AimHidden() const { return _aimHidden; }
  bool Damaging() const { return _damage; }
  bool MarkerVisible() const;

  static void Describe(pb::Fields<FlameDroidArea>& f) {
    f.Field("_stats", &FlameDroidArea::_stats)
        .Field("_aimAnimationInterval", &FlameDroidArea::_aimAnimationInterval)
        .Field("_aimAnimationRepeat", &FlameDroidArea::_aimAnimationRepeat)
        .Field("_groundSymbol", &FlameDroidArea::_groundSymbol);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  const FlameDroidStats& Stats() const;
  pb::StepList HideRoutine(bool animated);
  void StopHideRoutine();
  void SetMarkerVisible(bool visible);

  std::shared_ptr<const FlameDroidStats> _stats;
  float _aimAnimationInterval = 0.05f;  ///< seconds of each off and on phase, >= 0
  int32_t _aimAnimationRepeat = 2;      ///< off-on blinks, >= 0
  pb::Handle<pb::Renderer> _groundSymbol;
  SimpleTimerRef _damageTimer;
  bool _damage = false;
  pb::CoroutineHandle _hideRoutine;
  bool _aimHidden = true;
};

}  // namespace planetbot
