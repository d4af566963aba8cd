#pragma once

#include "foundation/audio/MusicSource.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// What the scenes' music players share: the track playing now, the fade time, the pause
/// while the application has no focus, and the fade-out across a scene change that ends the
/// player.
class MusicPlayer : public pb::Component {
 public:
  /// With a track playing: keeps this object across the coming scene change, fades the track
  /// out and removes the object once the fade is over. Otherwise nothing.
  void FadeOutAndDestroy();
  /// The track playing now, or null.
  MusicSource* CurrentSource() const { return _currentSource.Get(); }

  /// The fields and methods every player gives content; each kind's `Describe` starts with
  /// it, since the registry finds them on the exact type.
  template <class T>
  static void DescribePlayer(pb::Fields<T>& f) {
    f.template Field<float>("_crossFadeDuration", &T::_crossFadeDuration);
    f.Method("FadeOutAndDestroy", static_cast<void (T::*)()>(&T::FadeOutAndDestroy));
  }

 protected:
  void OnApplicationFocus(bool focused) override { _focus = focused; }
  /// Whether the player follows its tracks this frame: it has focus and is not fading out.
  bool Following() const { return _focus && !_destroy; }

  float _crossFadeDuration = 0.5f;  ///< seconds, >= 0
  pb::Handle<MusicSource> _currentSource;

 private:
  bool _focus = true;
  bool _destroy = false;
};

}  // namespace planetbot
