/*
 * Sets the debris tumbling with one torque impulse per rigidbody child, then schedules the removal
 * of the whole object and plays the collapse feedback.
 */
#include "level/Collapse.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Collapse);

void Collapse::Play() {
  for (auto& child : GetGameObject().GetChildren()) {
    auto* body = child->GetComponent<pb::Rigidbody>();
    if (!body) continue;
    glm::vec2 axis = pb::Random::InsideUnitCircle();
    float length = glm::length(axis);
    // Unit length leaves the strength to `magnitude` alone. A near-zero axis becomes zero instead
    // of being divided by, and that piece gets no spin.
    axis = length < 0.00001f ? glm::vec2(0) : axis / length;
    float magnitude = pb::Random::Range(_minForce, _maxForce);
    body->AddTorque(pb::Vector3(axis.x, axis.y, 0) * magnitude, pb::ForceMode::Impulse);
  }
  GetGameObject().Destroy(_destroyAfter);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SnowBridge_Collapsed();
}

}  // namespace planetbot
