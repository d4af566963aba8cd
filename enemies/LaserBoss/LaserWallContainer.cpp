/*
 * Swings two emitters in opposite directions, stretches the beam between them every frame, and
 * passes trigger contacts to whoever listens on `OnColliderHit`.
 */
#include "enemies/LaserBoss/LaserWallContainer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserWallContainer);

namespace {
constexpr float SwayReach = 1.25f;             // local x of each emitter at the far end of its sway
constexpr float ContainerSwayDuration = 0.6f;  // seconds of one way
}  // namespace

// Mirrored targets, +1.25 and -1.25 on local x, with the same duration and easing keep the
// emitters in step. Either may be absent.
void LaserWallContainer::Start() {
  if (auto* c = _cylinder1.Get())
    _cylinder1Tween = pb::Tweens::LocalMoveX(c->GetTransform(), SwayReach, ContainerSwayDuration)
                          .SetEase(pb::Ease::InOutSine)
                          .SetLoops(-1, pb::LoopType::Yoyo);
  if (auto* c = _cylinder2.Get())
    _cylinder2Tween = pb::Tweens::LocalMoveX(c->GetTransform(), -SwayReach, ContainerSwayDuration)
                          .SetEase(pb::Ease::InOutSine)
                          .SetLoops(-1, pb::LoopType::Yoyo);
}

void LaserWallContainer::Update() {
  auto* a = _cylinder1.Get();
  auto* b = _cylinder2.Get();
  auto* line = _laser1.Get();
  if (!a || !b || !line) return;
  // Only the length is set: emitters 3 apart on x and 4 on z give a line from 0 to 5 along z. Its
  // direction is not touched here.
  float d = pb::Vec3::Magnitude(a->GetTransform().GetPosition() - b->GetTransform().GetPosition());
  line->SetPositions({{0, 0, 0}, {0, 0, d}});
}

void LaserWallContainer::OnTriggerEnter(pb::Collider& other) {
  OnColliderHit.Invoke(other);
}

// Runs when the wall breaks and again from `OnDestroy`, so the same tweens may be killed twice.
void LaserWallContainer::KillTweens() {
  _cylinder1Tween.Kill();
  _cylinder2Tween.Kill();
}

void LaserWallContainer::OnDestroy() {
  KillTweens();
}

}  // namespace planetbot
