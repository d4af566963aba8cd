#pragma once

#include "foundation/audio/MusicSource.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The level's ambience loop: the `MusicSource` on the same object, which plays on its own
/// (its audio source plays on awake); this only takes it away when the level is left.
class GameAmbience : public pb::Component {
 public:
  /// Keeps this object across the coming scene change, fades the ambience out and removes
  /// the object once the fade is over (also when nothing plays).
  void FadeOutAndDestroy();

  static void Describe(pb::Fields<GameAmbience>& f) {
    f.Field("_crossFadeDuration", &GameAmbience::_crossFadeDuration);
    f.Method("FadeOutAndDestroy", &GameAmbience::FadeOutAndDestroy);
  }

 protected:
  void Awake() override;

 private:
  float _crossFadeDuration = 0.5f;  ///< seconds, >= 0
  pb::Handle<MusicSource> _ambienceSource;
};

}  // namespace planetbot
