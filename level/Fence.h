#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

/// The barrier of a valve: closed from the start of play, it flickers and goes when its valve
/// opens. It only ever opens.
class Fence : public pb::Component {
 public:
  pb::EventList<> OnOpen;  ///< listeners assigned in content

  /// Shows the closed look when `on`, the open one otherwise.
  void SetState(bool on);
  void Open();
  void OnGameStart() { SetState(true); }

  static void Describe(pb::Fields<Fence>& f) {
    f.Field("_modelOn", &Fence::_modelOn)
        .Field("_modelOff", &Fence::_modelOff)
        .Field("_aimAnimationInterval", &Fence::_aimAnimationInterval)
        .Field("_aimAnimationRepeat", &Fence::_aimAnimationRepeat)
        .Field("OnOpen", &Fence::OnOpen);
    f.Method("Open", &Fence::Open);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  pb::StepList Flicker();

  pb::Handle<pb::GameObject> _modelOn;
  pb::Handle<pb::GameObject> _modelOff;
  float _aimAnimationInterval = 0.075f;  ///< seconds per flicker step
  int _aimAnimationRepeat = 2;           ///< on-off flickers after opening
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
