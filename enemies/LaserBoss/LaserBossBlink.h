#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/Material.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

/// The laser boss's warning before a sweep: its renderer flashes the blink material in
/// `_blinkAnimationRepeat` on-off pairs of `_blinkAnimationInterval` seconds each.
class LaserBossBlink : public pb::Component {
 public:
  /// Seconds from the blink's start to its end: the delay before the beam.
  float BlinkAnimationDuration() const {
    return _blinkAnimationInterval * static_cast<float>(_blinkAnimationRepeat) * 2;
  }
  /// Restarts the blink and plays the target-acquired feedback.
  void Blink();
  void StopAnimation();

  static void Describe(pb::Fields<LaserBossBlink>& f) {
    f.Field("_renderer", &LaserBossBlink::_renderer)
        .Field("_defaultMaterial", &LaserBossBlink::_defaultMaterial)
        .Field("_blinkMaterial", &LaserBossBlink::_blinkMaterial)
        .Field("_blinkAnimationInterval", &LaserBossBlink::_blinkAnimationInterval)
        .Field("_blinkAnimationRepeat", &LaserBossBlink::_blinkAnimationRepeat);
  }

 private:
  pb::StepList BlinkRoutine();
  void SetMaterial(const std::shared_ptr<const pb::Material>& material);

  pb::Handle<pb::Renderer> _renderer;
  std::shared_ptr<const pb::Material> _defaultMaterial;
  std::shared_ptr<const pb::Material> _blinkMaterial;
  float _blinkAnimationInterval = 0.05f;  ///< seconds of each half of a flash, > 0
  int32_t _blinkAnimationRepeat = 2;      ///< flashes, >= 0
  pb::CoroutineHandle _blinkRoutine;
};

}  // namespace planetbot
