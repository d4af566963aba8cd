/*
 * Turns kills and opened chests, both received as events, into loot bundles. A kill draws its
 * amounts from the boss or common ranges, while power cores of common enemies and medpacks come in
 * turns: a counter rises per kill until it reaches a target, then restarts with a new target.
 * Chest loot arrives already rolled and is only placed. Both paths end in `SpawnLootPoint`.
 */
#include "level/DropLoot.h"

#include <cmath>

#include "backend/run/PlayerLoadout.h"
#include "level/ISectionEnemy.h"
#include "level/LootPoint.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DropLoot);

namespace {
constexpr float KillDisplacement = 1;
constexpr float ChestDisplacement = 1.25f;
constexpr float ChestDropHeight = 1.5f;

/// A whole number drawn from min to max, both included; boosted by the unique effect, the
/// draw is a real number grown by the moderate boost and taken to the nearest whole number,
/// halves to even.
int BoostedDraw(int min, int max, UniqueEffect effect) {
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  if (!loadout.HasUniqueEffect(effect)) return pb::Random::Range(min, max + 1);
  // The real-valued overload is used so that the boost acts on the fraction too; the result can
  // exceed `max`.
  return DropLoot::BoostedAmount(pb::Random::Range(static_cast<float>(min), static_cast<float>(max)));
}
}  // namespace

int DropLoot::BoostedAmount(float drawn) {
  // In the default rounding mode `nearbyint` takes ties to even: a boost of 0.25 would turn a draw
  // of 2 into 2.5 and return 2.
  return static_cast<int>(std::nearbyint(drawn * (1 + PlayerLoadout::Moderately)));
}

const LootConfig& DropLoot::Config() const {
  // Static because the function returns a reference, which must outlive the call when no config is
  // assigned.
  static const LootConfig defaults;
  return _lootConfig ? *_lootConfig : defaults;
}

int DropLoot::BattlePassUnlockLevel() const {
  static const LockingConfig defaults;
  return (_lockingConfig ? *_lockingConfig : defaults).BattlePassUnlockLevel;
}

void DropLoot::OnEnable() {
  // Until this event has come `_player` is empty, and kills then count as not needing health.
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& player) { _player = &player; });
  _onEnemyDestroyed =
      ISectionEnemy::OnEnemyDestroyed.Subscribe([this](pb::GameObject& e) { OnEnemyDestroyed(e); });
  _onChestOpen = OnChestOpen.Subscribe(
      [this](pb::GameObject& chest, const LootTable& loot) { DropChestLoot(chest, loot); });
}

void DropLoot::OnDisable() {
  _onPlayerSpawned.Reset();
  _onEnemyDestroyed.Reset();
  _onChestOpen.Reset();
}

void DropLoot::Start() {
  const LootConfig& config = Config();
  _powerCoreTargetEnemyCount = config.GetCommonEnemiesToDropPowerCore();
  // Starting at a random point of the cycle varies the first drop: with a target of 10 and a start
  // of 7, the third kill drops, and later cycles take the full count. The target must be set
  // first, as it bounds the draw.
  _powerCoreEnemyCount = pb::Random::Range(0, _powerCoreTargetEnemyCount);
  _medpackTargetEnemyCount =
      config.GetEnemiesToDropMedpack(PlayerLoadout::Instance().PlayerBelowOptiomalPower);
  _medpackEnemyCount = pb::Random::Range(0, _medpackTargetEnemyCount);
}

void DropLoot::OnEnemyDestroyed(pb::GameObject& enemyObject) {
  auto* enemy = enemyObject.GetComponent<ISectionEnemy>();
  if (!enemy) return;
  const pb::Vector3 position = enemyObject.GetTransform().GetPosition();
  Amounts amounts = CalculateAmounts(*enemy);
  // Kills give no materials, and the bundle is spawned even when all amounts are 0.
  SpawnLootPoint(position, amounts.Parts, amounts.Coins, amounts.PowerCores, 0, 0, KillDisplacement);
  Player* player = _player.Get();
  bool needsHealth = player && !player->FullHealth();
  // The medpack turn advances on every kill; one that falls at full health is lost.
  bool medpackTurn = DropMedpack();
  // A finishing touch gives a medpack whatever the health or turn, but still only one if the turn
  // falls on the same kill. `DropMedpack` is called beforehand because short-circuiting here would
  // skip its counting.
  if (enemy->KilledByFinishingTouch() || (needsHealth && medpackTurn))
    SpawnLootPoint(position, 0, 0, 0, 1, 0, KillDisplacement);
}

DropLoot::Amounts DropLoot::CalculateAmounts(const ISectionEnemy& enemy) {
  const LootConfig& config = Config();
  Amounts a;
  if (enemy.IsBoss()) {
    a.Parts = CalculateParts(config.BossMinParts, config.BossMaxParts);
    a.Coins = CalculateCoins(config.BossMinCoins, config.BossMaxCoins);
    // Bosses draw power cores from a range and leave the common enemies' counter untouched, though
    // they do advance the medpack one.
    a.PowerCores = CalculatePowerCores(config.BossMinPowerCores, config.BossMaxPowerCores);
  } else {
    a.Parts = CalculateParts(config.CommonMinParts, config.CommonMaxParts);
    a.Coins = CalculateCoins(config.CommonMinCoins, config.CommonMaxCoins);
    a.PowerCores = DropPowerCore() ? 1 : 0;
  }
  return a;
}

int DropLoot::CalculateParts(int min, int max) const {
  return BoostedDraw(min, max, UniqueEffect::IncreaseDropRateOfTechParts);
}

int DropLoot::CalculateCoins(int min, int max) const {
  return BoostedDraw(min, max, UniqueEffect::IncreaseDropRateOfCoins);
}

int DropLoot::CalculatePowerCores(int min, int max) const {
  // Reaching the unlock level exactly is enough.
  if (PlayerLoadout::Instance().Level < BattlePassUnlockLevel()) return 0;
  return pb::Random::Range(min, max + 1);
}

bool DropLoot::DropPowerCore() {
  // Returning before the increment freezes the counter while power cores are locked, so such kills
  // do not build up towards a drop.
  if (PlayerLoadout::Instance().Level < BattlePassUnlockLevel()) return false;
  // Counts this kill first: with a target of 3 and a counter at 2, this kill drops.
  if (++_powerCoreEnemyCount < _powerCoreTargetEnemyCount) return false;
  _powerCoreTargetEnemyCount = Config().GetCommonEnemiesToDropPowerCore();
  _powerCoreEnemyCount = 0;
  return true;
}

bool DropLoot::DropMedpack() {
  if (++_medpackEnemyCount < _medpackTargetEnemyCount) return false;
  // Asked anew after each drop, so a changed power flag affects the next cycle, not the running
  // one.
  _medpackTargetEnemyCount =
      Config().GetEnemiesToDropMedpack(PlayerLoadout::Instance().PlayerBelowOptiomalPower);
  _medpackEnemyCount = 0;
  return true;
}

void DropLoot::DropChestLoot(pb::GameObject& chest, const LootTable& loot) {
  const pb::Vector3 position = chest.GetTransform().GetPosition() + pb::Vector3(0, ChestDropHeight, 0);
  SpawnLootPoint(position, loot.Parts, loot.Coins, loot.PowerCores, 0, loot.Materials, ChestDisplacement);
  // A medpack gets a bundle of its own, as with kills. `ChestConfig::PickRandomLoot` leaves
  // `Health` false, so its tables do not come this way.
  if (loot.Health) SpawnLootPoint(position, 0, 0, 0, 1, 0, ChestDisplacement);
}

LootPoint* DropLoot::SpawnLootPoint(const pb::Vector3& position, int scrapAmount, int goldAmount,
                                    int powerCoreAmount, int healthAmount, int materialAmount,
                                    float displacement) {
  pb::GameObject* object =
      pb::Engine::Current().Instantiate(_lootPointTemplate, position, pb::Quat::Identity);
  auto* point = object ? object->GetComponent<LootPoint>() : nullptr;
  // Covers both a failed instantiation and a template without a `LootPoint`. In the second case
  // the useless object is removed; either way this loot is lost.
  if (!point) {
    pb::Log::Error("The loot bundle template \"" + _lootPointTemplate.Path + "\" could not be created.");
    if (object) object->Destroy();
    return nullptr;
  }
  point->DropLoot(scrapAmount, goldAmount, powerCoreAmount, healthAmount, materialAmount, displacement);
  return point;
}

}  // namespace planetbot
