#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace pb {
class VirtualCamera;
}

namespace planetbot {

/// The camera the level opens on (above the tutorial level); `PlayIntro` hands over to the
/// follow camera and reports when the blend is over.
class IntroCamera : public pb::Component {
 public:
  pb::EventList<> OnIntroFinished;  ///< listeners assigned in content (the level controller)

  void PlayIntro();

  static void Describe(pb::Fields<IntroCamera>& f) {
    f.Field("OnIntroFinished", &IntroCamera::OnIntroFinished)
        .Field("BlendDuration", &IntroCamera::_blendDuration);
    f.Method("PlayIntro", &IntroCamera::PlayIntro);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  pb::StepList IntroSteps();

  float _blendDuration = 1;  ///< seconds of game time, >= 0
  pb::Handle<pb::VirtualCamera> _virtualCamera;
};

}  // namespace planetbot
