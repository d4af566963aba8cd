#pragma once

#include <memory>

#include "level/LootConfig.h"
#include "level/LootTable.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/unlocks/LockingConfig.h"

namespace pb {
class GameObject;
}

namespace planetbot {

class ISectionEnemy;
class LootPoint;
class Player;

/// Decides what each kill and each opened chest drops and spawns a loot bundle with it. One
/// per level scene; its counters carry over between sections and are never reset in a level.
class DropLoot : public pb::Component {
 public:
  /// A chest finished opening: its object (the bundle appears 1.5 m above it) and the loot
  /// rolled for it. Raised by the chests.
  static inline pb::Event<pb::GameObject&, const LootTable&> OnChestOpen;

  int PowerCoreEnemyCount() const { return _powerCoreEnemyCount; }
  int PowerCoreTargetEnemyCount() const { return _powerCoreTargetEnemyCount; }
  int MedpackEnemyCount() const { return _medpackEnemyCount; }
  int MedpackTargetEnemyCount() const { return _medpackTargetEnemyCount; }
  /// A drawn amount under a drop-rate effect: grown by the moderate boost, then taken to the
  /// nearest whole number, halves to even.
  static int BoostedAmount(float drawn);

  static void Describe(pb::Fields<DropLoot>& f) {
    f.Field("_lockingConfig", &DropLoot::_lockingConfig)
        .Field("_lootConfig", &DropLoot::_lootConfig)
        .Field("_lootPointTemplate", &DropLoot::_lootPointTemplate);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  friend class DropLootTestAccess;

  struct Amounts {
    int Parts = 0;
    int Coins = 0;
    int PowerCores = 0;
  };

  void OnEnemyDestroyed(pb::GameObject& enemyObject);
  void DropChestLoot(pb::GameObject& chest, const LootTable& loot);
  Amounts CalculateAmounts(const ISectionEnemy& enemy);
  int CalculateParts(int min, int max) const;
  int CalculateCoins(int min, int max) const;
  int CalculatePowerCores(int min, int max) const;
  bool DropPowerCore();
  bool DropMedpack();
  LootPoint* SpawnLootPoint(const pb::Vector3& position, int scrapAmount, int goldAmount, int powerCoreAmount,
                            int healthAmount, int materialAmount, float displacement);
  const LootConfig& Config() const;
  int BattlePassUnlockLevel() const;

  std::shared_ptr<const LockingConfig> _lockingConfig;
  std::shared_ptr<const LootConfig> _lootConfig;
  pb::Prefab _lootPointTemplate;
  pb::Handle<Player> _player;
  int _powerCoreEnemyCount = 0;
  int _powerCoreTargetEnemyCount = 0;
  int _medpackEnemyCount = 0;
  int _medpackTargetEnemyCount = 0;
  pb::Subscription _onPlayerSpawned;
  pb::Subscription _onEnemyDestroyed;
  pb::Subscription _onChestOpen;
};

}  // namespace planetbot
