/*
 * Flies a wall in a straight line until its first contact, then swaps it for a fractured copy. The
 * container relays contacts to `OnPlayerHit`, which sets `_hit`; that flag ends the flight and
 * turns away later contacts. The sway turns only the container, so it never bends the path.
 */
#include "enemies/LaserBoss/LaserWall.h"

#include "enemies/LaserBoss/LaserWallContainer.h"
#include "enemies/LaserBoss/LaserWallExplode.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/presentation/Tweens.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserWall);

namespace {
constexpr float SwayAngle = 25;        // degrees of yaw either way
constexpr float SwayDuration = 0.65f;  // seconds of one way
}  // namespace

void LaserWall::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
  if (auto* container = _container.Get())
    if (auto* parts = container->GetComponent<LaserWallContainer>())
      _hitListener = parts->OnColliderHit.AddListener([this](pb::Collider& other) { OnPlayerHit(other); });
}

void LaserWall::Start() {
  // The countdown starts here and a hit does not alter it, so a broken wall's root object stays,
  // with its container inactive, until the time is up.
  GetGameObject().Destroy(_maxLifeTime);
  // Read once: turning the wall after this does not steer it.
  _velocity = GetTransform().Forward() * (_stats ? _stats->WallSpeed : LaserBossStats().WallSpeed);
  if (auto* container = _container.Get()) {
    pb::Transform& t = container->GetTransform();
    // Sets one end of the swing; the tween goes to the other and back, 50 degrees in 0.65 s, so a
    // full cycle takes 1.3 s.
    t.SetLocalEulerAngles({0, SwayAngle, 0});
    _swayTween = pb::Tweens::LocalRotate(t, {0, -SwayAngle, 0}, SwayDuration)
                     .SetEase(pb::Ease::InOutSine)
                     .SetLoops(-1, pb::LoopType::Yoyo);
  }
}

void LaserWall::FixedUpdate() {
  if (_hit) return;
  pb::Vector3 next = GetTransform().GetPosition() + _velocity * pb::Time::FixedDeltaTime();
  if (auto* body = _rigidbody.Get())
    body->MovePosition(next);
  else
    GetTransform().SetPosition(next);
}

void LaserWall::OnPlayerHit(pb::Collider& other) {
  // Several colliders may touch the beam; without this latch each would spawn halves and deal
  // damage again.
  if (_hit) return;
  _hit = true;
  if (auto* container = _container.Get()) {
    pb::Transform& t = container->GetTransform();
    // The halves take the container's pose, sway included, but are thrown along the unswayed
    // flight velocity.
    if (_fracturedModelTemplate.IsSet())
      if (auto* halves =
              pb::Engine::Current().Instantiate(_fracturedModelTemplate, t.GetPosition(), t.GetRotation()))
        if (auto* explode = halves->GetComponent<LaserWallExplode>()) explode->Play(_velocity);
    _swayTween.Kill();
    if (auto* parts = container->GetComponent<LaserWallContainer>()) parts->KillTweens();
    container->SetActive(false);
  }
  if (auto* player = other.GetGameObject().GetComponent<Player>())
    player->TakeDamage(_stats ? _stats->GetWallDamage() : LaserBossStats().GetWallDamage(),
                       PlayerDamageSource::Default);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserWall_Hit();
}

// The sway loops without end and the listener captures `this`, so both must go with the wall, even
// one that expired unbroken.
void LaserWall::OnDestroy() {
  _swayTween.Kill();
  if (auto* container = _container.Get())
    if (auto* parts = container->GetComponent<LaserWallContainer>())
      parts->OnColliderHit.RemoveListener(_hitListener);
}

}  // namespace planetbot
