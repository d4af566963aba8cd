/*
 * Polls the sensor until a target is in reach and in sight and `CollectLoot` succeeds, then
 * destroys the power-up. A failed attempt changes nothing and is repeated on the next update.
 */
#include "level/PowerUp.h"

#include <algorithm>

#include "level/Loot.h"
#include "level/Sensor.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PowerUp);

void PowerUp::Describe(pb::Fields<PowerUp>& f) {
  f.Field("_loot", &PowerUp::_loot);
}

void PowerUp::Awake() {
  _sensor = GetGameObject().GetComponent<Sensor>();
}

bool PowerUp::LineOfSight(const pb::Transform& target) const {
  const uint32_t blockers = pb::LayerMask::GetMask({"Covers", "Ramps"});
  pb::Vector3 to = target.GetPosition() + pb::Vector3(0, 1, 0);
  return !pb::Physics::Linecast(GetTransform().GetPosition(), to, blockers);
}

bool PowerUp::CollectLoot() {
  auto* sensor = _sensor.Get();
  auto* target = sensor ? sensor->NearestTarget() : nullptr;
  if (!target) return false;
  std::vector<Loot*> loot;
  // Pickups that no longer exist are left out, so `count` is the number really sent.
  for (auto& h : _loot)
    if (auto* l = h.Get()) loot.push_back(l);
  // An empty list passes this test, so a power-up with no pickups left is collected as well.
  if (std::any_of(loot.begin(), loot.end(), [](Loot* l) { return !l->Collectible(); })) return false;
  // One blue pickup gives the whole bundle the flag.
  bool blueVfx = std::any_of(loot.begin(), loot.end(), [](Loot* l) { return l->BlueVfx(); });
  int count = static_cast<int>(loot.size());
  for (auto* l : loot) {
    // `Update` destroys the power-up right after this; detached pickups are not taken along with
    // their parent.
    l->GetGameObject().SetParent(nullptr);
    l->Collect(*target, GetGameObject().GetInstanceID(), count, blueVfx);
  }
  return true;
}

void PowerUp::Update() {
  if (_collected) return;
  auto* sensor = _sensor.Get();
  auto* target = sensor ? sensor->NearestTarget() : nullptr;
  if (!target || !LineOfSight(target->GetTransform()) || !CollectLoot()) return;
  _collected = true;
  GetGameObject().Destroy();
}

}  // namespace planetbot
