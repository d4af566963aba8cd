/*
 * Keeps the robot's hit points and the effects that go with them. Awake fills the health, OnEnable
 * subscribes to level, jetpack and loot events, and Start spawns the markers before announcing the
 * robot. Hits funnel into TakeDamage, which scales them by the loadout, stores the result through
 * SetHealth and sends out the death when nothing is left. An obstacle first asks the level for a
 * respawn, and its price is taken later, when the level reports the robot back. Update runs the
 * timers for the burning effect and for repeated fire platform damage.
 */
#include "player/Player.h"

#include <algorithm>
#include <limits>

#include "backend/run/PlayerLoadout.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/IFirePlatform.h"
#include "player/IPlayerEvents.h"
#include "player/LootEvents.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerHealthBar.h"
#include "player/PlayerInput.h"
#include "player/PlayerJetpackDot.h"
#include "player/PlayerLevel.h"
#include "player/PlayerTargets.h"
#include "rules/campaign/PlanetName.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Player);

namespace {
// Larger than any health, so subtracting it ends below zero and TakeDamage clamps the result to
// exactly 0.
constexpr float Fatal = std::numeric_limits<float>::max();
}

const PlayerStats& Player::Stats() const {
  // Stands in while no stats record is set; static, so the returned reference stays valid after
  // the call.
  static const PlayerStats defaults;
  return _stats ? *_stats : defaults;
}

int Player::HP() const {
  return Stats().GetPlayerHp();
}

pb::Transform* Player::PrimaryMuzzle() const {
  auto* muzzle = _primaryMuzzle.Get();
  return muzzle ? &muzzle->GetTransform() : nullptr;
}

void Player::Awake() {
  // Written directly because the bar is spawned only in Start. A negative maximum becomes 0, which
  // Dead() reads as dead.
  _health = static_cast<float>(std::max(0, HP()));
  _healthPercent = 1;
}

void Player::OnEnable() {
  // The callbacks capture this, so each subscription is held in a field and dropped in OnDisable;
  // a new one needs its Reset there too.
  _onPlayerRespawn = PlayerLevel::OnPlayerRespawn.Subscribe([this] { OnPlayerRespawn(); });
  _onBombExploded = PlayerLevel::OnBombExploded.Subscribe([this] { OnBombExploded(); });
  _onJetpackTakeOff = PlayerFlyState::OnJetpackTakeOff.Subscribe([this] { OnJetpackTakeOff(); });
  _onJetpackLand = PlayerFlyState::OnJetpackLand.Subscribe([this] { OnJetpackLanding(); });
  _onHealthCollected =
      LootHealthEvents::OnHealthCollected.Subscribe([this](float p) { OnHealthCollected(p); });
  _onScrapCollected =
      LootScrapEvents::OnFirstScrapCollected.Subscribe([this](bool blue) { OnScrapCollected(blue); });
  _onGameOver = PlayerLevel::OnGameOver.Subscribe([this] {
    if (auto* bar = _healthBar.Get()) bar->Remove();
  });
}

void Player::OnDisable() {
  _onPlayerRespawn.Reset();
  _onBombExploded.Reset();
  _onJetpackTakeOff.Reset();
  _onJetpackLand.Reset();
  _onHealthCollected.Reset();
  _onScrapCollected.Reset();
  _onGameOver.Reset();
}

void Player::Start() {
  // Without a marker holder both handles stay empty, which is why each use of them checks first.
  if (auto* markers = PlayerTargets::Current()) {
    _healthBar = &markers->SpawnPlayerHealthBar();
    _jetpackDot = &markers->SpawnJetpackDot();
  }
  // Raised last, so listeners find the markers already spawned.
  OnPlayerSpawned.Raise(*this);
}

bool Player::FullHealth() const {
  return pb::Mathf::Approximately(_health, static_cast<float>(HP()));
}

// The factors multiply rather than add up: 0.9 and 0.8 together would turn a hit of 100 into 72,
// not 70. An effect that does not apply contributes 1.
float Player::CalculateDamage(float damage, PlayerDamageSource source) const {
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  float f1 = !PlayerInput::Moving() && loadout.HasUniqueEffect(UniqueEffect::IncreaseDefenseWhenStationary)
                 ? 1 - PlayerLoadout::Slightly
                 : 1;
  float f2 = source == PlayerDamageSource::Flame && loadout.HasUniqueEffect(UniqueEffect::ReduceFireDamage)
                 ? 1 - PlayerLoadout::Moderately
                 : 1;
  auto* level = PlayerLevel::Current();
  float f3 = level && level->CurrentPlanet() == PlanetName::Frio &&
                     loadout.HasUniqueEffect(UniqueEffect::IncreaseDefenseInFrio)
                 ? 1 - PlayerLoadout::Moderately
                 : 1;
  return damage * f1 * f2 * f3;
}

void Player::SetHealth(float health) {
  _health = health;
  int hp = HP();
  // Health 30 of 120 gives 0.25; a maximum of zero gives 0 instead of a division by zero.
  _healthPercent = hp > 0 ? _health / static_cast<float>(hp) : 0;
  if (auto* bar = _healthBar.Get()) bar->SetHealth(_healthPercent);
}

void Player::TakeDamage(float damage, PlayerDamageSource source) {
  if (Dead()) return;
  // A negative or undefined hit must neither heal nor poison the hit points.
  float d = CalculateDamage(damage, source);
  // Comparisons with NaN are false, so the negated test catches it, where d <= 0 would let it
  // through.
  if (!(d > 0)) d = 0;
  const float before = _health;
  // Dead() compares with exactly 0, so the clamp is what makes an overkill count as a death.
  SetHealth(std::max(0.0f, _health - d));
  _lastDamageSource = source;
  // The amount is what the hit took, so a fatal obstacle reads as the health it ended.
  pb::Log::Info(pb::Format::Pattern("Robot hit: {0} ({1}), {2} left.", before - _health,
                                    PlayerDamageSourceName(source), _health));
  if (auto* feedback = FeedbackEvents::Instance()) {
    switch (source) {
      case PlayerDamageSource::Default:
        feedback->Play_Player_DamageTaken();
        break;
      case PlayerDamageSource::Flame:
        feedback->Play_Player_FireTaken();
        break;
      case PlayerDamageSource::Smoke:
        feedback->Play_Player_SmokeInhaled();
        break;
      case PlayerDamageSource::Lightning:
        feedback->Play_Player_LightningDamaged();
        break;
      // Silent here: ObstacleKill plays the obstacle feedback itself, and skips it for a fall.
      case PlayerDamageSource::Obstacle:
      case PlayerDamageSource::Bomb:
        break;
    }
  }
  // Dead robots returned at the top, so passing this line means that this very hit was fatal and
  // the death goes out once.
  if (!Dead()) return;
  if (source != PlayerDamageSource::Obstacle)
    if (auto* animator = _animator.Get()) animator->SetBool("Dead", true);
  SendPlayerDeadEvent(source);
}

void Player::SendPlayerDeadEvent(PlayerDamageSource source) {
  GetGameObject().SendMessage<IPlayerEvents>([source](IPlayerEvents& e) { e.OnPlayerDead(source); });
  OnPlayerDead.Raise(*this);
}

void Player::Restore(float hp) {
  if (Dead()) return;
  if (!(hp > 0)) hp = 0;
  SetHealth(std::min(_health + hp, static_cast<float>(HP())));
  if (auto* particles = _healthRestoreParticles.Get()) particles->Play();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_HealthRestored();
}

void Player::OnHealthCollected(float restorePercent) {
  Restore(static_cast<float>(HP()) * restorePercent);
}

void Player::ObstacleKill(bool fall) {
  if (Dead()) return;
  if (!fall)
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_ObstacleKill();
  auto* level = PlayerLevel::Current();
  // The respawn must leave some health: at a price of 20, health 21 asks for it, while health 20
  // goes straight to the fatal hit below. The level is asked last, so Respawn() is not called for
  // a robot that cannot pay.
  if (_health - Stats().GetResapwnDamage() > 0 && level && level->Respawn()) {
    _respawnPending = true;
    return;
  }
  _respawnPending = false;
  TakeDamage(Fatal, PlayerDamageSource::Obstacle);
}

void Player::OnPlayerRespawn() {
  if (!_respawnPending) return;
  _respawnPending = false;
  // Paid as an ordinary hit, so the defence effects can lower it, and damage taken since the
  // request can make it fatal.
  TakeDamage(Stats().GetResapwnDamage(), PlayerDamageSource::Obstacle);
}

void Player::OnBombExploded() {
  TakeDamage(Fatal, PlayerDamageSource::Bomb);
}

void Player::SetOnFire() {
  if (auto* particles = _fireParticles.Get()) particles->Play();
  // Replaces a running timer, so burning again restarts the full duration instead of adding to it.
  _fireTimer = SimpleTimer::CreateFromSeconds(_fireDuration);
}

void Player::Update() {
  const pb::Vector3 position = GetTransform().GetPosition();
  if (auto* bar = _healthBar.Get()) bar->SetPlayerPosition(position);
  if (auto* dot = _jetpackDot.Get()) dot->SetPlayerPosition(position);
  if (_fireTimer && SimpleTimer::Expired(_fireTimer)) {
    if (auto* particles = _fireParticles.Get()) particles->Stop();
    _fireTimer.reset();
  }
  auto* platformObject = _firePlatform.Get();
  auto* platform = platformObject ? platformObject->GetComponent<IFirePlatform>() : nullptr;
  // Everything below is for a burning platform only; code for every frame belongs above this
  // return.
  if (!platform || !platform->FireActive()) return;
  // With no timer yet, the first burning frame only starts one, so the first hit lands an interval
  // later. After each hit the timer is cleared here and started again below in the same frame.
  if (_firePlatformTimer && SimpleTimer::Expired(_firePlatformTimer)) {
    _firePlatformTimer.reset();
    TakeDamage(Stats().GetFirePlatformDamage(), PlayerDamageSource::Flame);
    SetOnFire();
  }
  if (!_firePlatformTimer)
    _firePlatformTimer = SimpleTimer::CreateFromSeconds(Stats().FirePlatformDamageInterval);
}

void Player::FixedUpdate() {
  if (auto* dot = _jetpackDot.Get()) dot->SetHidden(IsJetpackDotHidden());
}

bool Player::IsJetpackDotHidden() const {
  // Checked first, so no ray is cast while the jetpack is off.
  if (!_jetpackActive) return true;
  return !pb::Physics::Raycast(GetTransform().GetPosition(), pb::Vec3::Down, 10,
                               pb::LayerMask::GetMask({"Ground"}));
}

void Player::OnScrapCollected(bool blueVfx) {
  auto* scrap = _collectScrapParticles.Get();
  auto* core = _collectPowerCoreParticles.Get();
  // Both bursts stop before one plays, so a second pickup replaces the effect still showing.
  // Either handle may be empty.
  if (scrap) scrap->Stop();
  if (core) core->Stop();
  if (auto* burst = blueVfx ? core : scrap) burst->Play();
}

void Player::OnTriggerEnter(pb::Collider& other) {
  pb::GameObject& object = other.GetGameObject();
  if (object.CompareTag("Piston") || object.CompareTag("Propeller")) {
    ObstacleKill(false);
  } else if (object.CompareTag("FirePlatform")) {
    // Clearing the timer gives every entry a full interval before the first burn, whatever was
    // left from an earlier platform.
    _firePlatformTimer.reset();
    _firePlatform = &object;
  }
}

void Player::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("FirePlatform")) _firePlatform.Reset();
}

}  // namespace planetbot
