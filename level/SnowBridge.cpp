/*
 * Swaps a standing bridge for an optional debris object, once, and sets that debris in motion.
 */
#include "level/SnowBridge.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "level/Collapse.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SnowBridge);

void SnowBridge::Collapse() {
  if (_collapsed) return;
  // Set before anything is destroyed or created, so a repeated call cannot spawn debris twice.
  _collapsed = true;
  if (auto* bridge = _bridge.Get()) bridge->Destroy();
  pb::Log::Info("Snow bridge collapsed.");
  if (!_shatterTemplate.IsSet()) return;
  pb::Transform& t = GetTransform();
  auto* debris = pb::Engine::Current().Instantiate(_shatterTemplate, t.GetPosition(), t.GetRotation());
  // The namespace is spelled out because inside this class plain Collapse names the method, not
  // the component.
  if (auto* collapse = debris ? debris->GetComponent<planetbot::Collapse>() : nullptr) collapse->Play();
}

}  // namespace planetbot
