/*
 * Spawns a bundle's pickups as its children, throws them upwards with random force and spin, and
 * keeps handles to them. Each frame Update then picks one course: expiry destroys the bundle with
 * its pickups, a target in the sensor's reach leads to a collection attempt, and otherwise the
 * last moments before expiry start a blink. DropLoot has to run first, since Update does nothing
 * until it has.
 */
#include "level/LootPoint.h"

#include "level/LootMaterial.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LootPoint);

void LootPoint::Awake() {
  _sensor = GetComponent<Sensor>();
}

void LootPoint::DropLoot(int scrapAmount, int goldAmount, int powerCoreAmount, int healthAmount,
                         int materialAmount, float displacement) {
  if (_dropped) return;
  _dropped = true;
  _lifeTimer = SimpleTimer::CreateFromSeconds(_maxLifeTime);
  for (int i = 0; i < scrapAmount; ++i) SpawnScrapLoot(displacement);
  for (int i = 0; i < goldAmount; ++i) SpawnLoot(_goldLoot, displacement);
  for (int i = 0; i < powerCoreAmount; ++i) SpawnLoot(_powerCoreLoot, displacement);
  for (int i = 0; i < healthAmount; ++i) SpawnLoot(_healthLoot, displacement);
  // Unlike the other kinds, materials share one pickup: an amount of 3 spawns a single object with
  // a LootAmount of 3.
  if (materialAmount > 0) SpawnLoot(PickRandomMaterialLoot(), displacement, materialAmount);
}

void LootPoint::SpawnScrapLoot(float displacement) {
  SpawnLoot(pb::Random::Value() > 0.5f ? _scrapLoot1 : _scrapLoot2, displacement);
}

const pb::Prefab& LootPoint::PickRandomMaterialLoot() const {
  const pb::Prefab* all[] = {&_armorLoot,   &_bootsLoot,    &_glovesLoot,    &_helmetLoot,
                             &_jetpackLoot, &_kneePadsLoot, &_shouldersLoot, &_blasterLoot};
  // The upper bound is excluded, so 0 to 7 are drawn; it must match the number of entries above.
  return *all[pb::Random::Range(0, 8)];
}

void LootPoint::SpawnLoot(const pb::Prefab& prefab, float displacement, int materialAmount) {
  pb::Vector3 position = GetTransform().GetPosition() + pb::Vector3(0, _dropOffset, 0);
  pb::GameObject* object =
      pb::Engine::Current().Instantiate(prefab, position, pb::Random::Rotation(), &GetGameObject());
  if (!object) {
    pb::Log::Error("Loot bundle " + GetGameObject().GetName() + ": pickup template \"" + prefab.Path +
                   "\" could not be created.");
    return;
  }
  auto* loot = object->GetComponent<Loot>();
  if (!loot) {
    pb::Log::Error("Loot bundle " + GetGameObject().GetName() + ": template \"" + prefab.Path +
                   "\" is not a pickup.");
    object->Destroy();
    return;
  }
  if (materialAmount > 0)
    if (auto* material = object->GetComponent<LootMaterial>()) material->LootAmount = materialAmount;
  if (auto* body = object->GetComponent<pb::Rigidbody>()) {
    float force = pb::Random::Range(_minForce, _maxForce);
    float x = pb::Random::Range(-1.0f, 1.0f) * displacement;
    float z = pb::Random::Range(-1.0f, 1.0f) * displacement;
    // Displacement only tilts the throw, as the direction is normalized before the force is
    // applied: at 1, x and z stay within 1 against 5 upwards, about 16 degrees at most.
    pb::Vector3 direction(x, 5, z);
    direction = pb::Vec3::Magnitude(direction) > 0.00001f ? pb::Vec3::Normalized(direction) : pb::Vec3::Zero;
    float torque = pb::Random::Range(_minTorque, _maxTorque);
    body->AddForce(direction * force, pb::ForceMode::Impulse);
    body->AddTorque(pb::Random::InsideUnitSphere() * torque, pb::ForceMode::Impulse);
  }
  _loot.emplace_back(loot);
}

bool LootPoint::CollectLoot() {
  // Goes on the first attempt, even if that fails below, so Update finds no timer afterwards and
  // can neither expire the bundle nor start its blink.
  _lifeTimer.reset();
  // A single live pickup that is not ready holds back the whole bundle, so all are checked before
  // any is handed over.
  for (auto& handle : _loot)
    if (auto* loot = handle.Get(); loot && !loot->Collectible()) return false;
  bool blueVfx = false;
  for (auto& handle : _loot)
    if (auto* loot = handle.Get(); loot && loot->BlueVfx()) blueVfx = true;
  auto* sensor = _sensor.Get();
  pb::GameObject* target = sensor ? sensor->NearestTarget() : nullptr;
  if (!target) return false;
  int count = static_cast<int>(_loot.size());
  const int id = GetGameObject().GetInstanceID();
  for (auto& handle : _loot) {
    auto* loot = handle.Get();
    if (!loot) continue;
    // The pickups are children of the bundle, which Update destroys after a successful collection,
    // so they must be detached to survive it.
    loot->GetGameObject().SetParent(nullptr, true);
    loot->Collect(*target, id, count, blueVfx);
  }
  return true;
}

void LootPoint::Blink(bool on) {
  for (auto& handle : _loot)
    if (auto* loot = handle.Get()) loot->Blink(on);
}

void LootPoint::DestroyWithPickups() {
  for (auto& handle : _loot)
    if (auto* loot = handle.Get()) loot->GetGameObject().Destroy();
  GetGameObject().Destroy();
}

void LootPoint::Update() {
  if (!_dropped || _collected) return;
  // Expiry is tested before the sensor, so a robot arriving in the very frame of expiry gets
  // nothing.
  if (_lifeTimer && SimpleTimer::Expired(_lifeTimer)) {
    _collected = true;  // nothing more happens to an expired bundle
    DestroyWithPickups();
    return;
  }
  auto* sensor = _sensor.Get();
  if (sensor && sensor->HasTarget()) {
    if (CollectLoot()) {
      _collected = true;
      GetGameObject().Destroy();
    }
    return;
  }
  // With the defaults the blink takes 0.125 x 2 x 2 = 0.5 s, so it starts about 29.5 s after the
  // drop.
  if (!_blinkStarted && _lifeTimer && SimpleTimer::Running(_lifeTimer) &&
      _lifeTimer->RemainingTime() <= BlinkAnimationDuration()) {
    _blinkStarted = true;
    StartCoroutine(BlinkSequence());
  }
}

pb::StepList LootPoint::BlinkSequence() {
  for (int i = 0; i < _blinkAnimationRepeat; ++i) {
    // Each cycle hides first and shows last, so a bundle reached in mid-blink ends up visible.
    Blink(false);
    co_await pb::WaitForSeconds(_blinkAnimationInterval);
    Blink(true);
    co_await pb::WaitForSeconds(_blinkAnimationInterval);
  }
}

}  // namespace planetbot
