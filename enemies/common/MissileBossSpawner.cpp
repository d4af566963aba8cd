/*
 * Fires missiles from a list of tubes in turn and tilts the launcher bone in recoil.
 * `SpawnMissile` picks the tube, makes its position the missile's origin, plays the particles of
 * the same index and starts `Recoil`. The recoil tweens only change `_currentRotation`;
 * `ApplyRotation` carries it to the bone, and while it is empty the bone is left alone.
 */
#include "enemies/common/MissileBossSpawner.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MissileBossSpawner);

void MissileBossSpawner::Start() {
  if (_spawnPositions.empty()) pb::Log::Error("No spawn positions found");
  if (_muzzlePartices.empty()) pb::Log::Error("No muzzle particles found");
  if (_muzzlePartices.size() != _spawnPositions.size())
    pb::Log::Error("Muzzle particles count should be equal to spawn positions count");
}

MissileBossMissile* MissileBossSpawner::SpawnMissile(MissileBossMissileData data) {
  if (_spawnPositions.empty()) return nullptr;
  if (_spawnIndex >= static_cast<int>(_spawnPositions.size())) _spawnIndex = 0;
  int index = _spawnIndex;
  // Advanced before the tube is checked, so an empty slot costs one call and the next call tries
  // the following tube. Three tubes give 0, 1, 2, 0.
  _spawnIndex = (index + 1) % static_cast<int>(_spawnPositions.size());
  auto* tube = _spawnPositions[index].Get();
  if (!tube) return nullptr;
  pb::Transform& t = tube->GetTransform();
  data.Origin = t.GetPosition();
  MissileBossMissile* missile = nullptr;
  if (_missileTemplate.IsSet()) {
    if (auto* go = pb::Engine::Current().Instantiate(_missileTemplate, t.GetPosition(), t.GetRotation())) {
      missile = go->GetComponent<MissileBossMissile>();
      if (missile) missile->Data = data;  // read at its first run
    }
  }
  if (index < static_cast<int>(_muzzlePartices.size()))
    if (auto* particles = _muzzlePartices[index].Get()) particles->Play();
  Recoil();
  return missile;
}

void MissileBossSpawner::Recoil() {
  auto* bone = _rocketLauncherBone.Get();
  // A recoil under way is not restarted: the tilted angle would be read as the rest angle, and the
  // bone would stay tilted.
  if (!bone || _currentRotation) return;
  float a = bone->GetTransform().GetLocalEulerAngles().x;  // 0 to 360
  _currentRotation = a;
  auto get = [this] { return _currentRotation.value_or(0.0f); };
  auto set = [this](const float& v) {
    if (_currentRotation) _currentRotation = v;
  };
  // The tween runs on a plain number, so from 5 with a delta of -20 it goes straight to -15 and
  // does not wrap to 345.
  pb::Tweens::To(get, set, a + _recoilDelta, _recoilDuration).SetEase(_recoilEase).SetTarget(this, this);
  pb::Tweens::To(get, set, a, _recoveryDuration)
      .SetEase(_recoveryEase)
      .SetDelay(_recoilDuration)
      .SetTarget(this, this)
      .OnComplete([this, a] {
        // The last frame's tilt is written here: the bone is left exactly where it was.
        _currentRotation = a;
        // Has to come before the reset, because `ApplyRotation` does nothing without a value.
        ApplyRotation();
        _currentRotation.reset();
      });
}

void MissileBossSpawner::LateUpdate() {
  ApplyRotation();
}

void MissileBossSpawner::ApplyRotation() {
  auto* bone = _rocketLauncherBone.Get();
  if (!bone || !_currentRotation) return;
  pb::Transform& t = bone->GetTransform();
  pb::Vector3 e = t.GetLocalEulerAngles();
  t.SetLocalEulerAngles({*_currentRotation, e.y, e.z});
}

}  // namespace planetbot
