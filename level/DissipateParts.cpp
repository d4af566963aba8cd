/*
 * Clears away a wreck in two stages. `Play` starts a countdown, and an enemy's destruction after
 * it has run out starts the tweens that shrink and sink the parts. `Update` then recounts the
 * running tweens and destroys the wreck when none is left.
 */
#include "level/DissipateParts.h"

#include <algorithm>

#include "level/ISectionEnemy.h"
#include "level/IWreckBomb.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DissipateParts);

void DissipateParts::OnEnable() {
  _onEnemyDestroyed =
      ISectionEnemy::OnEnemyDestroyed.Subscribe([this](pb::GameObject&) { OnEnemyDestroyed(); });
}

void DissipateParts::OnDisable() {
  _onEnemyDestroyed.Reset();
}

void DissipateParts::Play() {
  // A repeated call does not restart a countdown that is already held.
  if (!_dissipateTimer) _dissipateTimer = SimpleTimer::CreateFromSeconds(_dissipateAfter);
}

void DissipateParts::OnEnemyDestroyed() {
  if (!SimpleTimer::Expired(_dissipateTimer)) return;
  _dissipateTimer.reset();
  _dissipating.clear();
  auto* model = _model.Get();
  float delay = 0;
  if (model) {
    for (auto& child : model->GetChildren()) {
      auto* bomb = child->GetComponent<IWreckBomb>();
      if (bomb && bomb->ExplodeTimerRunning()) continue;
      // The delay adds up over the children: gaps of 0.1, 0.3 and 0.2 s start the parts at 0.1,
      // 0.4 and 0.6 s.
      delay += pb::Random::Range(_minPartDelay, _maxPartDelay);
      // Physics would otherwise go on moving the body against the tweens.
      if (auto* body = child->GetComponent<pb::Rigidbody>()) body->SetIsKinematic(true);
      pb::Transform& t = child->GetTransform();
      pb::Tweens::MoveY(t, _dissipationDeltaY, _dissipationDuration)
          .SetRelative()
          .SetDelay(delay)
          .SetEase(pb::Ease::InSine);
      // Tracking the scale tween is enough, since the move shares its delay and duration.
      _dissipating.push_back(
          pb::Tweens::Scale(t, 0.0f, _dissipationDuration).SetDelay(delay).SetEase(pb::Ease::InSine));
    }
  }
  // Only the parts that dissipate are waited for: one left for its ticking bomb, or one that
  // went on its own meanwhile, must not keep the wreck for ever.
  _parts = static_cast<int>(_dissipating.size());
}

void DissipateParts::Update() {
  // Negative means not started. A start that found no part to shrink leaves 0, which passes here
  // and removes the wreck.
  if (_parts < 0) return;
  _parts = static_cast<int>(std::count_if(_dissipating.begin(), _dissipating.end(),
                                          [](const pb::Tween& t) { return t.IsActive(); }));
  if (_parts == 0) GetGameObject().Destroy();
}

}  // namespace planetbot
