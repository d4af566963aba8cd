/*
 * Keeps one enemy's hit points and its two timed conditions, chill and confusion. Awake fixes the
 * maximum from the host's stats; after that TakeDamage lowers the current value, tells the
 * object's handlers and may start a chill. Update polls both timers and ends each condition when
 * its time is up.
 */
#include "enemies/core/EnemyHealth.h"

#include <algorithm>
#include <cmath>

#include "backend/run/PlayerLoadout.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyEvents.h"
#include "enemies/core/EnemyStats.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyHealth);

const EnemyStats* EnemyHealth::Stats() const {
  auto* host = GetComponent<Enemy>();
  // Null when the object has no Enemy, so callers need a fallback: EnemyType answers Minion, Awake
  // counts zero hit points.
  return host ? &host->Stats() : nullptr;
}

const WorkbenchConfig& EnemyHealth::Workbench() const {
  static const WorkbenchConfig defaults;
  return _workbenchConfig ? *_workbenchConfig : defaults;
}

planetbot::EnemyType EnemyHealth::EnemyType() const {
  auto* stats = Stats();
  return stats ? stats->EnemyType() : planetbot::EnemyType::Minion;
}

void EnemyHealth::Awake() {
  auto* stats = Stats();
  float hp = stats ? stats->GetHP() : 0;
  // Below one hit point the enemy would be dead from the start: deaf to hits, its section
  // never clear and its fraction undefined. Such content is reported and read as one.
  if (!(hp >= 1)) {
    // The negated test also catches a NaN, which `hp < 1` would let through.
    pb::Log::Error("Enemy " + GetGameObject().GetName() + " has " +
                   (stats ? std::to_string(stats->BaseHP) : "no") + " base hit points; it gets 1.");
    hp = 1;
  }
  // The maximum is at least 1 from here on, so TakeDamage can divide by it.
  _currentHP = _maxHP = hp;
  _fractionHP = 1;
}

void EnemyHealth::TakeDamage(const EnemyDamage& damage) {
  // Hits on a dead enemy are dropped, so handlers hear of the killing hit once.
  if (_currentHP <= 0) return;
  float amount = 0;
  if (damage.Source == EnemyDamageSource::Self) {
    // An enemy ending itself (a blast) dies whatever shields it: otherwise its attack would
    // blast again every frame.
    amount = _currentHP;
  } else if (!ShieldActive) {
    // Chilled() tells of a chill from earlier hits: this hit's own chill starts further down, so
    // it does not change its own damage.
    amount = damage.Damage * (Chilled() ? Workbench().ShotgunChillDamageModifier : 1.0f);
  }
  // Overkill stops at zero: 30 damage on 12 hit points leaves 0 and a fraction of 0.
  _currentHP = std::max(0.0f, _currentHP - amount);
  _fractionHP = _currentHP / _maxHP;
  // Sent after both values are updated, so handlers that read them see the state after the hit. A
  // shielded hit is sent too, with the hit points unchanged.
  EnemyDamageData data{damage, _currentHP <= 0};
  GetGameObject().SendMessage<IEnemyDamageEvents>([&data](IEnemyDamageEvents& e) { e.OnEnemyDamage(data); });
  if (damage.HasChill()) ChillStart(damage.Chill);
  if (damage.Source == EnemyDamageSource::Shotgun ||
      damage.Source == EnemyDamageSource::ShotgunFinishingTouch)
    if (auto* particles = _shotgunParticles.Get()) particles->Play();
}

void EnemyHealth::Confuse() {
  if (_currentHP <= 0) return;
  float factor = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::IncreaseDurationOfRocketConfuse)
                     ? 1 + PlayerLoadout::Moderately
                     : 1.0f;
  const WorkbenchConfig& w = Workbench();
  float seconds = factor * (EnemyType() == planetbot::EnemyType::Boss ? w.MissileBossConfuseDuration
                                                                      : w.MissileConfuseDuration);
  // A new confusion replaces the running timer, so durations restart and do not add up.
  _confuseTimer = SimpleTimer::CreateFromSeconds(seconds);
  if (auto* particles = _confuseParticles.Get()) particles->Play();
  EnemyConfuseData data{seconds};
  GetGameObject().SendMessage<IEnemyConfuseEvents>(
      [&data](IEnemyConfuseEvents& e) { e.OnEnemyConfused(data); });
}

void EnemyHealth::ChillStart(float seconds) {
  if (auto* renderer = _renderer.Get()) renderer->SharedMaterial = _chillMaterial;
  _chillTimer = SimpleTimer::CreateFromSeconds(seconds);
  GetGameObject().SendMessage<IEnemyChillEvents>([](IEnemyChillEvents& e) { e.OnChillStarted(); });
}

void EnemyHealth::ChillRecover() {
  if (auto* renderer = _renderer.Get()) renderer->SharedMaterial = _defaultMaterial;
  // Cleared before the message, so handlers already find Chilled() false, and Update does not
  // recover again next frame.
  _chillTimer.reset();
  GetGameObject().SendMessage<IEnemyChillEvents>([](IEnemyChillEvents& e) { e.OnChillRecovered(); });
}

void EnemyHealth::Update() {
  if (_chillTimer && SimpleTimer::Expired(_chillTimer)) ChillRecover();
  if (_confuseTimer && SimpleTimer::Expired(_confuseTimer)) {
    if (auto* particles = _confuseParticles.Get()) particles->Stop();
    _confuseTimer.reset();
  }
}

}  // namespace planetbot
