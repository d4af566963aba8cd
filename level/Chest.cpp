/*
 * Takes a chest from its arrival to its loot. Start either plays the drop and leaves activation to
 * a timer, or activates the chest at once. Update then weighs proximity, stick and combat: a basic
 * chest opens once the robot stands still beside it, a rewarded one also needs a full ring, no
 * combat, and an ad watched or skipped. Both ways end in OpenChest, whose own timer makes Update
 * raise the loot event.
 */
#include "level/Chest.h"

#include "backend/ads/AdPresenter.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "level/ChestRing.h"
#include "level/DropLoot.h"
#include "level/LevelMarkers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/presentation/Animator.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/MoveStick.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Chest);

void Chest::Describe(pb::Fields<Chest>& f) {
  f.Field("_chestConfig", &Chest::_chestConfig)
      .Field("_lockingConfig", &Chest::_lockingConfig)
      .Field("_animator", &Chest::_animator)
      .Field("_dropDuration", &Chest::_dropDuration)
      .Field("_dropDelay", &Chest::_dropDelay)
      .Field("_openVfx", &Chest::_openVfx)
      .Field("_groundParticles", &Chest::_groundParticles);
}

ChestRing* Chest::Ring() const {
  return _ui.Get();
}

void Chest::Awake() {
  _collider = GetGameObject().GetComponent<pb::BoxCollider>();
}

void Chest::Start() {
  // _drop is looked at once here, so it has to be set before Start for the drop to play.
  if (_drop) {
    _delayTimer = SimpleTimer::CreateFromSeconds(_dropDuration);
    // Off during the drop, so the robot cannot trigger the chest until Activate turns the collider
    // on.
    if (auto* c = _collider.Get()) c->SetEnabled(false);
    if (auto* a = _animator.Get()) a->SetTrigger("Drop");
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Chest_Spawn();
  } else {
    Activate();
  }
  // Without a marker layer there is no ring: a basic chest still opens, a rewarded one cannot.
  if (auto* markers = LevelMarkers::Current()) _ui = &markers->SpawnChestUI();
}

void Chest::Activate() {
  if (auto* p = _groundParticles.Get()) p->Play();
  if (auto* c = _collider.Get()) c->SetEnabled(true);
}

void Chest::Update() {
  if (SimpleTimer::Expired(_delayTimer)) {
    _delayTimer.reset();
    Activate();
  }
  // Nothing below runs while an ad's answer is pending; otherwise a ring still complete could
  // request another ad on the next frame.
  if (_rewardedVideoPlaying) return;

  bool rewarded = RequiresRewardedAd();
  auto* markers = LevelMarkers::Current();
  bool inCombat = markers && markers->IsInCombat();
  bool standing = _proximity && !_used && !MoveStick::Moving();
  auto* ui = _ui.Get();
  bool open = false;
  if (standing && inCombat && rewarded) {
    if (ui) ui->ShowLocked();
    // Clearing this also stops the ring from filling, since SetInteracting below receives false.
    // Combat locks only rewarded chests; a basic one opens in the middle of a fight.
    standing = false;
  } else if (standing) {
    if (ui) ui->HideLocked();
    open = !rewarded || (ui && ui->Complete());
  }
  if (ui) {
    ui->SetChestPosition(GetTransform().GetPosition());
    ui->SetInteracting(standing && rewarded);
  }
  if (auto* a = _animator.Get()) {
    a->SetBool("Shake", _proximity && !(inCombat && rewarded));
    a->SetBool("Open", _used);
  }
  if (open) {
    if (rewarded)
      OpenRewarded();
    else
      OpenChest();
  }

  if (SimpleTimer::Expired(_dropTimer)) {
    // Reset before the loot is raised, so one opening yields one drop.
    _dropTimer.reset();
    int unlockLevel =
        _lockingConfig ? _lockingConfig->BattlePassUnlockLevel : LockingConfig{}.BattlePassUnlockLevel;
    // Reaching the level is enough: with an unlock level of 5, level 5 counts as unlocked and
    // level 4 does not.
    bool unlocked = PlayerLoadout::Instance().Level >= unlockLevel;
    LootTable loot =
        _chestConfig ? _chestConfig->PickRandomLoot(unlocked) : ChestConfig{}.PickRandomLoot(unlocked);
    pb::Log::Info("Chest opened: " + std::to_string(loot.Parts) + " parts, " + std::to_string(loot.Coins) +
                  " coins, " + std::to_string(loot.Materials) + " materials");
    DropLoot::OnChestOpen.Raise(GetGameObject(), loot);
  }
}

void Chest::ClaimRewardedChest() {
  // The run loot refuses it once the run is over (an ad answered after the level ended);
  // the chest is open either way.
  try {
    PlayerLoot::Instance().ClaimRewardedChest();
  } catch (const pb::InvalidOperationError& e) {
    pb::Log::Warning(std::string("Rewarded chest not recorded: ") + e.what());
  }
}

void Chest::OpenRewarded() {
  if (PlayerLoot::Instance().SkipAd(PlayerLoadout::Instance())) {
    OpenChest();
    ClaimRewardedChest();
    return;
  }
  // Set before the request, so an answer given within the call itself still leaves the flag false;
  // set afterwards, it would stay true and halt Update.
  _rewardedVideoPlaying = true;
  pb::Handle<Chest> self = this;
  AdPresenter::Instance().ShowRewardedAd(
      [self](bool rewarded) {
        // The answer may come after the chest is gone (the level unloaded meanwhile).
        Chest* chest = self.Get();
        if (!chest) return;
        chest->_rewardedVideoPlaying = false;
        if (rewarded) {
          chest->OpenChest();
          chest->ClaimRewardedChest();
        } else {
          // A refused ad leaves the chest closed. Forgetting the proximity means the robot has to
          // enter the trigger again before another ad is offered.
          chest->_proximity = false;
        }
      },
      true, RewardedVideoRequestSource::RewardedChest);
}

void Chest::OpenChest() {
  if (auto* c = _collider.Get()) pb::Object::Destroy(c);
  // The destroyed collider cannot be relied on for an exit event, so proximity is cleared here;
  // _used keeps the chest from opening a second time.
  _proximity = false;
  _used = true;
  if (auto* p = _groundParticles.Get()) p->GetGameObject().SetActive(false);
  // The loot waits _dropDelay seconds after the opening effects start; Update raises it when this
  // expires.
  _dropTimer = SimpleTimer::CreateFromSeconds(_dropDelay);
  if (auto* p = _openVfx.Get()) p->Play();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Chest_Open();
}

void Chest::OnTriggerEnter(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _proximity = true;
}

void Chest::OnTriggerExit(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  _proximity = false;
  // Update hides the lock only while the robot stands still in range, so walking away has to hide
  // it here.
  if (auto* ui = _ui.Get()) ui->HideLocked();
}

void Chest::OnDestroy() {
  // The ring is an object of its own from the marker layer, so the chest has to take it along.
  if (auto* ui = _ui.Get()) ui->GetGameObject().Destroy();
}

}  // namespace planetbot
