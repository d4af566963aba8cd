/*
 * Brings a wave group in with a falling pod. The spawn call creates the group under the floor,
 * marks the pad busy and returns the enemy ids at once, while a coroutine plays the landing over
 * the following seconds. That coroutine lifts the group, wakes its enemies, removes the pod and at
 * last frees the pad.
 */
#include "level/Teleport.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "level/WaveSpawnPoint.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/presentation/Animator.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Teleport);

namespace {
/// Where a group waits for its pod: under the floor.
constexpr float HiddenHeight = -3;
}  // namespace

void Teleport::Describe(pb::Fields<Teleport>& f) {
  f.Field("_spawnPodTemplate", &Teleport::_spawnPodTemplate)
      .Field("_spawnPodDuration", &Teleport::_spawnPodDuration)
      .Field("_spawnPodOffset", &Teleport::_spawnPodOffset)
      .Field("_spawnPodDelay", &Teleport::_spawnPodDelay)
      .Field("_spawnPodEase", &Teleport::_spawnPodEase)
      .Field("_activateEnemiesAfter", &Teleport::_activateEnemiesAfter)
      .Field("_destroyModelAfter", &Teleport::_destroyModelAfter)
      .Field("_spawnParticles", &Teleport::_spawnParticles)
      .Field("OnLanded", &Teleport::OnLanded);
}

std::vector<pb::InstanceId> Teleport::Spawn(const pb::Prefab& spawnTemplate, float delay) {
  if (!ReadyToSpawn()) return {};
  pb::Transform& t = GetTransform();
  pb::Vector3 at = t.GetPosition();
  // Only the height changes, so a pad at (4, 0, 7) puts its group at (4, -3, 7), right beneath it.
  at.y = HiddenHeight;
  pb::GameObject* group = pb::Engine::Current().Instantiate(spawnTemplate, at, t.GetRotation());
  auto* spawn = group ? group->GetComponent<WaveSpawnPoint>() : nullptr;
  if (!spawn) {
    pb::Log::Error("The teleport \"" + GetGameObject().GetName() + "\" got a group template \"" +
                   spawnTemplate.Path + "\" without a wave spawn point.");
    // A wrong template is removed before the busy flag is set, so the pad can still take another
    // group.
    if (group) group->Destroy();
    return {};
  }
  _spawning = true;
  StartCoroutine(PodSequence(spawn, delay));
  return spawn->SpawnEnemies();
}

// With the default times and a delay of 2 s, the pod lands at 4 s, the enemies wake at 4.5 s and
// the pad is free at 8 s. Group and pod are held by handle and looked up again after the waits, as
// either may be destroyed meanwhile.
pb::StepList Teleport::PodSequence(pb::Handle<WaveSpawnPoint> group, float delay) {
  co_await pb::WaitForSeconds(delay);

  if (auto* particles = _spawnParticles.Get()) particles->Play();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Teleport_Started();
  pb::Transform& t = GetTransform();
  pb::Vector3 top = t.GetPosition();
  top.y = _spawnPodOffset;
  pb::Handle<pb::GameObject> pod;
  if (_spawnPodTemplate.IsSet())
    pod = pb::Engine::Current().Instantiate(_spawnPodTemplate, top, t.GetRotation());
  if (auto* p = pod.Get()) {
    pb::Tween fall = pb::Tweens::MoveY(p->GetTransform(), t.GetPosition().y, _spawnPodDuration)
                         .SetEase(_spawnPodEase)
                         .SetDelay(_spawnPodDelay);
    auto landed = fall.WaitForCompletion();
    co_await landed;
  } else {
    // Without a pod the wait lasts as long as its delay and fall would, so the group still comes
    // up on time.
    co_await pb::WaitForSeconds(_spawnPodDelay + _spawnPodDuration);
  }

  OnLanded.Invoke();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Teleport_Landed();
  if (auto* g = group.Get()) g->GetTransform().SetPosition(t.GetPosition());
  if (auto* p = pod.Get())
    if (auto* animator = p->GetComponent<pb::Animator>()) animator->SetBool("Open", true);
  co_await pb::WaitForSeconds(_activateEnemiesAfter);

  if (auto* g = group.Get()) g->ActivateEnemies();
  co_await pb::WaitForSeconds(_destroyModelAfter);

  if (auto* p = pod.Get()) p->Destroy();
  _spawning = false;
}

}  // namespace planetbot
