#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// The jetpack's engine loop on the robot: from the start at each take-off, silent again
/// when the jetpack stops or the robot lands.
class PlayerFlightFeedback : public pb::Component {
 public:
  static void Describe(pb::Fields<PlayerFlightFeedback>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Stop();

  pb::Handle<pb::AudioSource> _audioSource;
  pb::Subscription _takeOff, _stop, _land;
};

}  // namespace planetbot
