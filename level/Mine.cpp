/*
 * Runs a mine from detection to blast. The player entering the trigger starts the fuse timer,
 * Update blinks the two models until that timer expires, and Explode then hides them, deals the
 * damage and schedules the removal. Explode can also be called directly, without a fuse; the
 * _exploded flag makes it take effect once.
 */
#include "level/Mine.h"

#include <unordered_set>

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/Gameplay.h"
#include "level/HazardTargets.h"
#include "level/ISectionEnemy.h"
#include "level/TrapDamage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Mine);

const MineStats& Mine::Stats() const {
  static const MineStats defaults;
  return _stats ? *_stats : defaults;
}

void Mine::Awake() {
  _collider = GetComponent<pb::SphereCollider>();
}

void Mine::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void Mine::OnDisable() {
  _onGameStart.Reset();
}

void Mine::OnGameStart() {
  if (auto* model = _modelOn.Get()) model->SetActive(true);
  if (auto* model = _modelOff.Get()) model->SetActive(false);
}

void Mine::OnTriggerEnter(pb::Collider& other) {
  // A burning fuse is never restarted, so leaving and coming back gains the player no time.
  if (_blink || _exploded || !other.GetGameObject().CompareTag("Player")) return;
  _explodeTimer = SimpleTimer::CreateFromSeconds(Stats().ExplodeTime);
  _blink = true;
  OnDetect.Invoke();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Mine_Detect();
}

void Mine::Update() {
  if (_explodeTimer && SimpleTimer::Expired(_explodeTimer)) {
    _explodeTimer.reset();
    Explode();
  }
  if (!_blink || _exploded) return;
  // There is no blink timer at first, so the first blink comes without a wait.
  if (_blinkTimer && !SimpleTimer::Expired(_blinkTimer)) return;
  const float fuse = Stats().ExplodeTime;
  float fraction = _explodeTimer && fuse > 0 ? pb::Mathf::Clamp01(_explodeTimer->RemainingTime() / fuse) : 0;
  // The interval shrinks with the time left: with the defaults 0.2 s at the start, 0.1375 s
  // halfway and 0.075 s at the end.
  _blinkTimer =
      SimpleTimer::CreateFromSeconds(_minBlinkInterval + (_maxBlinkInterval - _minBlinkInterval) * fraction);
  // Each model is flipped from its own state, so the two alternate as long as they start opposite,
  // as OnGameStart leaves them.
  if (auto* model = _modelOn.Get()) model->SetActive(!model->ActiveSelf());
  if (auto* model = _modelOff.Get()) model->SetActive(!model->ActiveSelf());
}

void Mine::Explode() {
  if (_exploded) return;
  // Set before the blast and the listeners, so a call back into Explode from either returns at
  // once.
  _exploded = true;
  if (auto* model = _modelOn.Get()) model->SetActive(false);
  if (auto* model = _modelOff.Get()) model->SetActive(false);
  Blast();
  if (auto* collider = _collider.Get()) pb::Object::Destroy(collider);
  GetGameObject().Destroy(Stats().DestroyAfter);
  OnExplode.Invoke();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Mine_Explode();
}

void Mine::Blast() {
  const MineStats& stats = Stats();
  const pb::Vector3 origin = GetTransform().GetPosition();
  for (const HazardTarget& target : HazardTargets::Find(origin, stats.DamageRadius, {"Players", "Enemies"})) {
    if (!Vector3Extensions::LineOfSightV2(origin, target.Position)) continue;
    if (target.Robot) {
      TrapDamage::Deal(*target.Robot, stats.GetDamagePercent());
    } else if (target.Enemy) {
      HazardHit hit;
      // Damage is a share of the enemy's own maximum: at 0.5, one with 200 hit points takes 100.
      hit.Damage = target.Enemy->MaxHitPoints() * stats.EnemyDamagePercent;
      hit.Knockback = HazardTargets::GroundDirection(origin, target.Position) * stats.EnemyKnockbackForce;
      hit.Source = HazardSource::Mine;
      target.Enemy->TakeHazardHit(hit);
    }
  }
}

}  // namespace planetbot
