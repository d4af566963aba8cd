#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

/// A platform that travels for ever between where it starts and an offset from there; the
/// robot rides it through the object tag "Platform".
class MovingPlatform : public pb::Component {
 public:
  pb::EventList<> OnMoveForward;  ///< invoked at the start of each leg back to the start
  pb::EventList<> OnMoveBack;     ///< invoked at the start of each leg out to the offset

  /// Starts the travel once; later calls do nothing.
  void Play();
  bool Playing() const { return _playing; }

  static void Describe(pb::Fields<MovingPlatform>& f) {
    f.Field("_offset", &MovingPlatform::_offset)
        .Field("_speed", &MovingPlatform::_speed)
        .Field("_ease", &MovingPlatform::_ease)
        .Field("OnMoveForward", &MovingPlatform::OnMoveForward)
        .Field("OnMoveBack", &MovingPlatform::OnMoveBack);
    f.Method("Play", &MovingPlatform::Play);
  }

 protected:
  void Start() override { Play(); }

 private:
  pb::StepList Travel();
  pb::StepList MoveTo(pb::Vector3 target);

  pb::Vector3 _offset{0, 0, 0};  ///< metres; the far end, relative to the start
  float _speed = 3.5f;           ///< metres per second, > 0
  pb::Ease _ease = pb::Ease::InOutSine;
  bool _playing = false;
};

}  // namespace planetbot
