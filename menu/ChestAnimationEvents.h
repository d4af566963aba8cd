#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// On the chest model: its animation clips call the three `Invoke...` methods at the moment
/// the chest lands, bursts open or shakes, and the scene wires the event lists to the chest
/// screen.
class ChestAnimationEvents : public pb::Component {
 public:
  pb::EventList<> OnChestDrop;
  pb::EventList<> OnChestOpen;
  pb::EventList<> OnChestShake;

  void InvokeChestDrop() { OnChestDrop.Invoke(); }
  void InvokeChestOpen() { OnChestOpen.Invoke(); }
  void InvokeChestShake() { OnChestShake.Invoke(); }

  static void Describe(pb::Fields<ChestAnimationEvents>& f) {
    f.Field("OnChestDrop", &ChestAnimationEvents::OnChestDrop)
        .Field("OnChestOpen", &ChestAnimationEvents::OnChestOpen)
        .Field("OnChestShake", &ChestAnimationEvents::OnChestShake);
    f.Method("InvokeChestDrop", &ChestAnimationEvents::InvokeChestDrop)
        .Method("InvokeChestOpen", &ChestAnimationEvents::InvokeChestOpen)
        .Method("InvokeChestShake", &ChestAnimationEvents::InvokeChestShake);
  }
};

}  // namespace planetbot
