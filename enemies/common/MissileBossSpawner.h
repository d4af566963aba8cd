#pragma once

#include <optional>
#include <vector>

#include "enemies/common/MissileBossMissile.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The lobbed-missile launcher (missile boss, rocket droid): fires each missile from its next
/// tube, in turn, with that tube's muzzle particles and a recoil of the launcher bone (its
/// local x tilted by `_recoilDelta` and back; a recoil running is not restarted).
///
/// It needs one muzzle particle system per tube. A launcher without tubes fires nothing; it
/// logs its configuration faults at its first run, and the content tests refuse templates
/// that have them.
class MissileBossSpawner : public pb::Component {
 public:
  /// Fires `data` from the next tube, whose position becomes its `Origin`; answers the missile,
  /// or null when there is no tube or the template made none.
  MissileBossMissile* SpawnMissile(MissileBossMissileData data);

  int SpawnIndex() const { return _spawnIndex; }
  bool Recoiling() const { return _currentRotation.has_value(); }

  static void Describe(pb::Fields<MissileBossSpawner>& f) {
    f.Field("_missileTemplate", &MissileBossSpawner::_missileTemplate)
        .Field("_spawnPositions", &MissileBossSpawner::_spawnPositions)
        .Field("_muzzlePartices", &MissileBossSpawner::_muzzlePartices)
        .Field("_rocketLauncherBone", &MissileBossSpawner::_rocketLauncherBone)
        .Field("_recoilDelta", &MissileBossSpawner::_recoilDelta)
        .Field("_recoilDuration", &MissileBossSpawner::_recoilDuration)
        .Field("_recoilEase", &MissileBossSpawner::_recoilEase)
        .Field("_recoveryDuration", &MissileBossSpawner::_recoveryDuration)
        .Field("_recoveryEase", &MissileBossSpawner::_recoveryEase);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Recoil();
  void ApplyRotation();

  pb::Prefab _missileTemplate;
  std::vector<pb::Handle<pb::GameObject>> _spawnPositions;      ///< the tubes
  std::vector<pb::Handle<pb::ParticleSystem>> _muzzlePartices;  ///< one per tube
  pb::Handle<pb::GameObject> _rocketLauncherBone;               ///< may be none
  float _recoilDelta = -25;                                     ///< degrees of local x
  float _recoilDuration = 0.1f;
  pb::Ease _recoilEase = pb::Ease::OutSine;
  float _recoveryDuration = 0.75f;
  pb::Ease _recoveryEase = pb::Ease::OutSine;
  int _spawnIndex = 0;
  std::optional<float> _currentRotation;
};

}  // namespace planetbot
