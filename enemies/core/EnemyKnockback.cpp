#include "enemies/core/EnemyKnockback.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshAgent.h"

namespace planetbot {

void EnemyKnockback::Enter(EnemyContext /*context*/) {
  float length = pb::Vec3::Magnitude(_knockback);
  _knockbackTimer = SimpleTimer::CreateFromSeconds(_speed > 0 ? length / _speed : 0);
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldown);
  _travelled = 0;
  _delivered = false;
}

void EnemyKnockback::Update(EnemyContext context) {
  auto* agent = context.NavMeshAgent;
  if (!agent) return;
  // The push is delivered as distance, frame by frame at `_speed`: timed by its clock alone,
  // a frame boundary would cut off up to a frame's travel (a short push at 30 frames a second
  // would not move at all). The agent moves after this update, so the push counts as
  // delivered from the frame after its last step.
  float length = pb::Vec3::Magnitude(_knockback);
  float remaining = length - _travelled;
  float dt = pb::Engine::Current().DeltaTime();
  if (remaining <= 1e-5f || !(dt > 0)) {
    _delivered = remaining <= 1e-5f;
    agent->SetVelocity(pb::Vec3::Zero);
    return;
  }
  float step = std::min(_speed * dt, remaining);
  agent->SetVelocity(_knockback / length * (step / dt));
  _travelled += step;
}

void EnemyKnockback::Exit(EnemyContext context) {
  if (auto* agent = context.NavMeshAgent) agent->SetVelocity(pb::Vec3::Zero);
}

void EnemyKnockback::Transition(EnemyContext /*context*/, IEnemyStateManager& stateManager) {
  if (SimpleTimer::Expired(_knockbackTimer) && SimpleTimer::Expired(_cooldownTimer) && _delivered)
    stateManager.SwitchToDefaultState();
}

}  // namespace planetbot
