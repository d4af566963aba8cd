#pragma once

#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "level/Loot.h"
#include "level/Sensor.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

/// A loot bundle: scatters its pickups, waits until all have settled and the robot is within
/// its sensor's reach, then hands them to the robot and goes, the pickups flying on. Left
/// alone it vanishes with its pickups after its life time, blinking just before; once the
/// robot has come near it no longer expires.
class LootPoint : public pb::Component {
 public:
  /// Fills and scatters the bundle; a second call does nothing.
  void DropLoot(int scrapAmount, int goldAmount, int powerCoreAmount, int healthAmount, int materialAmount,
                float displacement);
  /// Hands every pickup to the robot when all are collectible; whether it did.
  bool CollectLoot();
  /// Shows or hides the models of all pickups.
  void Blink(bool on);

  bool Dropped() const { return _dropped; }
  bool Collected() const { return _collected; }
  /// The pickups still held (a destroyed one reads as null).
  const std::vector<pb::Handle<Loot>>& Pickups() const { return _loot; }
  const SimpleTimer* LifeTimer() const { return _lifeTimer.get(); }
  /// Length of the expiry blink: interval x repeat x 2.
  float BlinkAnimationDuration() const {
    return _blinkAnimationInterval * static_cast<float>(_blinkAnimationRepeat) * 2;
  }

  static void Describe(pb::Fields<LootPoint>& f) {
    f.Field("_scrapLoot1", &LootPoint::_scrapLoot1)
        .Field("_scrapLoot2", &LootPoint::_scrapLoot2)
        .Field("_goldLoot", &LootPoint::_goldLoot)
        .Field("_powerCoreLoot", &LootPoint::_powerCoreLoot)
        .Field("_healthLoot", &LootPoint::_healthLoot)
        .Field("_armorLoot", &LootPoint::_armorLoot)
        .Field("_bootsLoot", &LootPoint::_bootsLoot)
        .Field("_glovesLoot", &LootPoint::_glovesLoot)
        .Field("_helmetLoot", &LootPoint::_helmetLoot)
        .Field("_jetpackLoot", &LootPoint::_jetpackLoot)
        .Field("_kneePadsLoot", &LootPoint::_kneePadsLoot)
        .Field("_shouldersLoot", &LootPoint::_shouldersLoot)
        .Field("_blasterLoot", &LootPoint::_blasterLoot)
        .Field("_minForce", &LootPoint::_minForce)
        .Field("_maxForce", &LootPoint::_maxForce)
        .Field("_minTorque", &LootPoint::_minTorque)
        .Field("_maxTorque", &LootPoint::_maxTorque)
        .Field("_dropOffset", &LootPoint::_dropOffset)
        .Field("_maxLifeTime", &LootPoint::_maxLifeTime)
        .Field("_blinkAnimationInterval", &LootPoint::_blinkAnimationInterval)
        .Field("_blinkAnimationRepeat", &LootPoint::_blinkAnimationRepeat);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SpawnLoot(const pb::Prefab& prefab, float displacement, int materialAmount = 0);
  void SpawnScrapLoot(float displacement);
  const pb::Prefab& PickRandomMaterialLoot() const;
  void DestroyWithPickups();
  pb::StepList BlinkSequence();

  pb::Prefab _scrapLoot1, _scrapLoot2, _goldLoot, _powerCoreLoot, _healthLoot;
  pb::Prefab _armorLoot, _bootsLoot, _glovesLoot, _helmetLoot, _jetpackLoot, _kneePadsLoot, _shouldersLoot,
      _blasterLoot;
  float _minForce = 5;                     ///< impulse of the scatter, newton seconds
  float _maxForce = 7;                     ///< >= _minForce
  float _minTorque = 0.15f;                ///< spin impulse
  float _maxTorque = 0.25f;                ///< >= _minTorque
  float _dropOffset = 0.5f;                ///< metres above the bundle where pickups appear
  float _maxLifeTime = 30;                 ///< seconds an uncollected bundle lasts
  float _blinkAnimationInterval = 0.125f;  ///< seconds, half period of the expiry blink
  int _blinkAnimationRepeat = 2;           ///< off-on cycles of the expiry blink

  pb::Handle<Sensor> _sensor;
  bool _dropped = false;
  bool _collected = false;
  bool _blinkStarted = false;
  std::vector<pb::Handle<Loot>> _loot;
  SimpleTimerRef _lifeTimer;
};

}  // namespace planetbot
