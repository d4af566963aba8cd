/*
 * Swings both bridge halves by 45 degrees with a bounce, one time only.
 */
#include "level/MechanicalBridge.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MechanicalBridge);

void MechanicalBridge::Open() {
  if (_open) return;
  _open = true;
  pb::Log::Info("Mechanical bridge opened.");
  for (auto* part : {_bridgePart1.Get(), _bridgePart2.Get()}) {
    if (!part) continue;
    pb::Transform& t = part->GetTransform();
    // The end is relative to the current pose, so a half at 10 degrees stops at 55; _open keeps a
    // repeat from adding more.
    pb::Vector3 end = t.GetLocalEulerAngles() + pb::Vector3(45, 0, 0);
    pb::Tweens::LocalRotate(t, end, 1).SetEase(pb::Ease::OutBounce);
  }
}

}  // namespace planetbot
