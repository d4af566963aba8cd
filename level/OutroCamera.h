#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace pb {
class VirtualCamera;
}

namespace planetbot {

/// The camera that frames the won level; `PlayOutro` takes over and reports when the blend
/// is over (the victory view shows then).
class OutroCamera : public pb::Component {
 public:
  pb::EventList<> OnOutroFinished;  ///< listeners assigned in content (the victory view)

  void PlayOutro();

  static void Describe(pb::Fields<OutroCamera>& f) {
    f.Field("OnOutroFinished", &OutroCamera::OnOutroFinished)
        .Field("BlendDuration", &OutroCamera::_blendDuration);
    f.Method("PlayOutro", &OutroCamera::PlayOutro);
  }

 protected:
  void Awake() override;

 private:
  pb::StepList OutroSteps();

  float _blendDuration = 1;  ///< seconds of game time, >= 0
  pb::Handle<pb::VirtualCamera> _virtualCamera;
};

}  // namespace planetbot
