#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "level/ChestConfig.h"
#include "level/LootTable.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace pb {
class Animator;
class BoxCollider;
class ParticleSystem;
}  // namespace pb

namespace planetbot {

struct LockingConfig;
class ChestRing;

/// The level's chest: opens when the robot stands still beside it. A rewarded chest also
/// asks for a skip-ad token or a rewarded ad, and stays locked while an enemy chases the
/// robot. The loot is rolled shortly after it opens and handed to the loot drops
/// (`DropLoot::OnChestOpen`).
class Chest : public pb::Component {
 public:
  bool Drop() const { return _drop; }
  /// Arrive with the drop-in and become usable after it; set before the chest first runs.
  void SetDrop(bool drop) { _drop = drop; }
  bool Used() const { return _used; }
  bool RequiresRewardedAd() const { return _chestConfig && _chestConfig->RequiresRewardedAd; }
  ChestRing* Ring() const;

  /// Shows the ground particles and makes the trigger volume enterable.
  void Activate();
  void OpenRewarded();
  void OpenChest();
  /// True without cost for an ad-free run; otherwise spends one of the run's skip-ad tokens
  /// when one is left (true), else false.

  static void Describe(pb::Fields<Chest>& f);

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ClaimRewardedChest();

  std::shared_ptr<const ChestConfig> _chestConfig;
  std::shared_ptr<const LockingConfig> _lockingConfig;
  pb::Handle<pb::Animator> _animator;
  float _dropDuration = 1;   ///< seconds of the drop-in before the chest can be used
  float _dropDelay = 0.75f;  ///< seconds from opening to the loot roll
  pb::Handle<pb::ParticleSystem> _openVfx;
  pb::Handle<pb::ParticleSystem> _groundParticles;

  bool _drop = false;
  bool _rewardedVideoPlaying = false;
  pb::Handle<pb::BoxCollider> _collider;
  bool _proximity = false;
  bool _used = false;
  pb::Handle<ChestRing> _ui;
  SimpleTimerRef _dropTimer;
  SimpleTimerRef _delayTimer;
};

}  // namespace planetbot
