/*
 * Spins the saw in `Update` and, from the game start event on, slides it in an endless coroutine
 * between the two ends of its local x range. `Start` puts it at the negative end, which is why the
 * first slide heads for the positive one. Damage is dealt on trigger entry and does not depend on
 * the slide.
 */
#include "level/Saw.h"

#include <cmath>

#include "level/Gameplay.h"
#include "level/TrapDamage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Saw);

const SawStats& Saw::Stats() const {
  // Shared by saws without stats of their own; being static, it outlives the returned reference.
  static const SawStats defaults;
  return _stats ? *_stats : defaults;
}

void Saw::Awake() {
  _direction = pb::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
}

void Saw::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void Saw::OnDisable() {
  _onGameStart.Reset();
}

void Saw::Start() {
  pb::Transform& t = GetTransform();
  pb::Vector3 p = t.GetLocalPosition();
  t.SetLocalPosition(pb::Vector3(-_moveOffset, p.y, p.z));
}

void Saw::Update() {
  pb::Transform& t = GetTransform();
  // At 180 degrees per second a frame of 0.02 s turns the saw by 3.6 degrees.
  float degrees = _angularSpeed * _direction * pb::Time::DeltaTime();
  t.SetLocalRotation(t.GetLocalRotation() * pb::Quat::AngleAxis(degrees, pb::Vec3::Forward));
}

void Saw::OnGameStart() {
  // A second `Slide` would compete with the first for local x.
  if (_sliding) return;
  _sliding = true;
  StartCoroutine(Slide());
  OnStartMovement.Invoke();
}

pb::StepList Saw::Slide() {
  float target = _moveOffset;
  for (;;) {
    pb::Transform& t = GetTransform();
    auto slide =
        pb::Tweens::LocalMoveX(t, target, _moveSpeed).SetSpeedBased().SetEase(_moveEase).SetDelay(_moveDelay);
    auto done = slide.WaitForCompletion();
    co_await done;
    co_await pb::WaitForSeconds(_movePositionDelay);
    // With an offset of 3.75 the ends are 7.5 m apart, so at speed 1 a slide takes 7.5 s.
    target = -target;
  }
}

void Saw::OnTriggerEnter(pb::Collider& other) {
  if (Player* player = TrapDamage::FindPlayer(other)) TrapDamage::Deal(*player, Stats().GetDamagePercent());
}

}  // namespace planetbot
