/*
 * Turns a landed bomb into a timed damage area. OnBombLanded starts the model's move, the smoke
 * effect, the first damage delay and the countdown to the object's removal. From then on Update
 * deals damage at each expiry and arms the timer again. The removal of the object is what ends the
 * damage.
 */
#include "enemies/ChemistBoss/SmokeBomb.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/presentation/Tweens.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SmokeBomb);

const ChemistBossStats& SmokeBomb::BossStats() const {
  static const ChemistBossStats defaults;
  return _stats ? *_stats : defaults;
}

void SmokeBomb::OnBombLanded() {
  const ChemistBossStats& s = BossStats();
  if (auto* model = _model.Get())
    pb::Tweens::MoveY(model->GetTransform(), _modelMoveDistance, _modelMoveDuration)
        .SetDelay(_modelMoveDelay);
  if (_smokeVfxTemplate.IsSet()) {
    pb::Vector3 at = GetTransform().GetPosition();
    // The cloud sits at world height 0 whatever height the bomb came to rest at.
    at.y = 0;
    // The effect is an object of its own with its own lifetime, so it doesn't vanish with the
    // bomb.
    if (auto* smoke = pb::Engine::Current().Instantiate(_smokeVfxTemplate, at, pb::Quat::Identity))
      smoke->Destroy(_destroyVfxAfter);
  }
  _damageTimer = SimpleTimer::CreateFromSeconds(s.SmokeBombDelayBeforeFirstDamage);
  GetGameObject().Destroy(s.SmokeBombLifespan);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_SmokeBombExploded();
}

void SmokeBomb::Update() {
  if (!SimpleTimer::Expired(_damageTimer)) return;
  // The next interval counts from this frame, so a late frame delays the following hits instead of
  // bunching them.
  _damageTimer = SimpleTimer::CreateFromSeconds(BossStats().SmokeBombDamageInterval);
  DealDamage();
}

void SmokeBomb::DealDamage() {
  const ChemistBossStats& s = BossStats();
  for (pb::Collider* collider : pb::Physics::OverlapSphere(GetTransform().GetPosition(), s.SmokeBombRadius,
                                                           pb::LayerMask::GetMask({"Players"})))
    if (auto* player = collider->GetGameObject().GetComponent<Player>())
      player->TakeDamage(s.GetSmokeBombDamage(), PlayerDamageSource::Smoke);
}

void SmokeBomb::OnDestroy() {
  EnemyBomb::OnDestroy();
  // By default the move ends 5 + 1.5 = 6.5 s after landing. A bomb removed sooner would leave a
  // tween working on its model's transform.
  if (auto* model = _model.Get()) pb::Tweens::Kill(&model->GetTransform());
}

}  // namespace planetbot
