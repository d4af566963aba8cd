/*
 * Runs a lift through one cycle: Spawn opens it and raises a group, Update waits for the shaft to
 * clear, and CloseSequence shuts it and makes it ready again. _open covers the whole cycle and
 * _closing its last part; together with the trigger occupancy they decide when a new group is
 * accepted. Movement is left to tweens, which run on after Spawn has returned the enemies' ids.
 */
#include "level/Lift.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "level/WaveSpawnPoint.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Lift);

void Lift::Describe(pb::Fields<Lift>& f) {
  f.Field("_leftDoor", &Lift::_leftDoor)
      .Field("_rightDoor", &Lift::_rightDoor)
      .Field("_elevator", &Lift::_elevator)
      .Field("_doorDuration", &Lift::_doorDuration)
      .Field("_doorOffset", &Lift::_doorOffset)
      .Field("_doorEase", &Lift::_doorEase)
      .Field("_doorDelay", &Lift::_doorDelay)
      .Field("_elevatorDuration", &Lift::_elevatorDuration)
      .Field("_elevatorDelay", &Lift::_elevatorDelay)
      .Field("_elevatorOffset", &Lift::_elevatorOffset)
      .Field("_elevatorEase", &Lift::_elevatorEase)
      .Field("_closeAfter", &Lift::_closeAfter)
      .Field("_delayAfterClose", &Lift::_delayAfterClose);
}

std::vector<pb::InstanceId> Lift::Spawn(const pb::Prefab& spawnTemplate, float /*delay*/) {
  // A busy or obstructed lift spawns nothing and returns no ids.
  if (!ReadyToSpawn()) return {};
  auto* elevator = _elevator.Get();
  pb::Vector3 at = elevator ? elevator->GetTransform().GetPosition() : GetTransform().GetPosition();
  pb::GameObject* group = pb::Engine::Current().Instantiate(spawnTemplate, at, pb::Quat::Identity);
  auto* spawn = group ? group->GetComponent<WaveSpawnPoint>() : nullptr;
  if (!spawn) {
    pb::Log::Error("The lift \"" + GetGameObject().GetName() + "\" got a group template \"" +
                   spawnTemplate.Path + "\" without a wave spawn point.");
    if (group) group->Destroy();
    return {};
  }
  // Set only after the template has proved usable, so a bad one leaves the lift ready for another
  // group.
  _open = true;
  // Counts from opening, not from arrival. With the defaults the rise ends after 0.25 + 0.5 = 0.75
  // s and closing may begin at 1.5 s.
  _closeTimer = SimpleTimer::CreateFromSeconds(_closeAfter);
  _currentSpawn = spawn;
  std::vector<pb::InstanceId> ids = spawn->SpawnEnemies();

  if (auto* door = _leftDoor.Get())
    pb::Tweens::LocalMoveX(door->GetTransform(), -_doorOffset, _doorDuration).SetEase(_doorEase);
  if (auto* door = _rightDoor.Get())
    pb::Tweens::LocalMoveX(door->GetTransform(), _doorOffset, _doorDuration).SetEase(_doorEase);
  if (elevator)
    pb::Tweens::LocalMoveY(elevator->GetTransform(), 0, _elevatorDuration)
        .SetEase(_elevatorEase)
        .SetDelay(_elevatorDelay);
  // The callback holds a handle, not the pointer, because the group may be gone before the rise
  // ends. Enemies are activated only on arrival.
  pb::Handle<WaveSpawnPoint> risen = spawn;
  pb::Tweens::MoveY(group->GetTransform(), 0, _elevatorDuration)
      .SetEase(_elevatorEase)
      .SetDelay(_elevatorDelay)
      .OnComplete([risen] {
        if (auto* s = risen.Get()) s->ActivateEnemies();
      });
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Lift_Open();
  return ids;
}

void Lift::Update() {
  // An obstruction holds the lift open past its timer; it then closes on the first update that
  // finds the shaft empty.
  if (!_open || _closing || Obstructed()) return;
  if (SimpleTimer::Running(_closeTimer)) return;
  // Keeps later updates from starting a second sequence while this one runs.
  _closing = true;
  StartCoroutine(CloseSequence());
}

// The platform sinks at once and the doors follow after _doorDelay. With the defaults the lift is
// ready again 0.25 + 0.5 + 0.5 = 1.25 s after closing starts.
pb::StepList Lift::CloseSequence() {
  if (auto* elevator = _elevator.Get())
    pb::Tweens::LocalMoveY(elevator->GetTransform(), -_elevatorOffset, _elevatorDuration)
        .SetEase(_elevatorEase);
  if (auto* door = _leftDoor.Get())
    pb::Tweens::LocalMoveX(door->GetTransform(), 0, _doorDuration).SetEase(_doorEase).SetDelay(_doorDelay);
  if (auto* door = _rightDoor.Get()) {
    // Both doors share delay and duration, so waiting for the right one covers the left as well.
    pb::Tween shut = pb::Tweens::LocalMoveX(door->GetTransform(), 0, _doorDuration)
                         .SetEase(_doorEase)
                         .SetDelay(_doorDelay);
    auto arrived = shut.WaitForCompletion();
    co_await arrived;
  }
  co_await pb::WaitForSeconds(_delayAfterClose);
  _open = false;
  _closing = false;
}

}  // namespace planetbot
