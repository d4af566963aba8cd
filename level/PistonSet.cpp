/*
 * Runs one looping coroutine that closes the pistons, opens them and pauses, with the kill
 * collider a trigger during the closing tween. `Start` first puts the pistons at the open x and
 * makes the collider solid. A second coroutine, started with each close, plays the feedback after
 * a delay if something on the "Players" layer is near.
 */
#include "level/PistonSet.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PistonSet);

void PistonSet::Start() {
  if (auto* pistons = _pistons.Get()) {
    pb::Transform& t = pistons->GetTransform();
    pb::Vector3 p = t.GetLocalPosition();
    t.SetLocalPosition(pb::Vector3(_minX, p.y, p.z));
  }
  if (auto* collider = _killCollider.Get()) collider->IsTrigger = false;
  Play();
}

void PistonSet::Play() {
  if (_playing) return;
  _playing = true;
  StartCoroutine(Cycle());
}

pb::StepList PistonSet::Cycle() {
  while (_playing) {
    auto* pistons = _pistons.Get();
    if (!pistons) co_return;
    // Runs beside the closing tween, not before it: with the defaults it acts 0.175 s into the 0.5
    // s close.
    StartCoroutine(Feedback());
    if (auto* collider = _killCollider.Get()) collider->IsTrigger = true;
    auto close = pb::Tweens::LocalMoveX(pistons->GetTransform(), 0, _closeDuration).SetEase(_closeEase);
    auto closed = close.WaitForCompletion();
    co_await closed;
    if (auto* collider = _killCollider.Get()) collider->IsTrigger = false;
    // The pistons may have been destroyed during the wait, so the handle is resolved again before
    // their transform is used.
    pistons = _pistons.Get();
    if (!pistons) co_return;
    auto open = pb::Tweens::LocalMoveX(pistons->GetTransform(), _minX, _openDuration).SetEase(_openEase);
    auto opened = open.WaitForCompletion();
    co_await opened;
    // With the defaults one cycle lasts 0.5 + 1 + 1.75 = 3.25 s.
    co_await pb::WaitForSeconds(_cooldown);
  }
}

pb::StepList PistonSet::Feedback() {
  co_await pb::WaitForSeconds(_feedbackTimeOffset);
  if (pb::Physics::OverlapSphere(GetTransform().GetPosition(), _feedbackMaxDistanceFromPlayer,
                                 pb::LayerMask::GetMask({"Players"}))
          .empty())
    co_return;
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Pistons_Closed();
}

void PistonSet::OnDestroy() {
  if (auto* pistons = _pistons.Get()) pb::Tweens::Kill(&pistons->GetTransform());
}

}  // namespace planetbot
