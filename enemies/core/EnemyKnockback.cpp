#include "enemies/core/EnemyKnockback.h"

#include "platform/navigation/NavMeshAgent.h"

namespace planetbot {

void EnemyKnockback::Enter(EnemyContext /*context*/) {
  float length = pb::Vec3::Magnitude(_knockback);
  _knockbackTimer = SimpleTimer::CreateFromSeconds(_speed > 0 ? length / _speed : 0);
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldown);
}

void EnemyKnockback::Update(EnemyContext context) {
  auto* agent = context.NavMeshAgent;
  if (!agent) return;
  if (SimpleTimer::Running(_knockbackTimer)) {
    float length = pb::Vec3::Magnitude(_knockback);
    pb::Vector3 direction = length > 1e-5f ? _knockback / length : pb::Vec3::Zero;
    agent->SetVelocity(direction * _speed);
  } else {
    agent->SetVelocity(pb::Vec3::Zero);
  }
}

void EnemyKnockback::Exit(EnemyContext context) {
  if (auto* agent = context.NavMeshAgent) agent->SetVelocity(pb::Vec3::Zero);
}

void EnemyKnockback::Transition(EnemyContext /*context*/, IEnemyStateManager& stateManager) {
  if (SimpleTimer::Expired(_knockbackTimer) && SimpleTimer::Expired(_cooldownTimer))
    stateManager.SwitchToDefaultState();
}

}  // namespace planetbot
