#include "level/LootHealth.h"

#include "level/Gameplay.h"
#include "level/LevelMarkers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LootHealth);

namespace {
/// The level's robot: the controller's when there is one, else any in the scene.
const Player* FindRobot() {
  if (auto* gameplay = Gameplay::Instance())
    if (auto* object = gameplay->PlayerObject()) return object->GetComponent<Player>();
  return pb::Engine::Current().FindObjectOfType<Player>();
}
}  // namespace

bool LootHealth::Collectible() const {
  if (!Loot::Collectible()) return false;
  if (auto* markers = LevelMarkers::Current()) return !markers->FullHealth();
  // Without a marker layer the robot answers itself; without a robot there is nobody to
  // heal, which counts as full.
  const Player* robot = FindRobot();
  return robot && !robot->FullHealth();
}

void LootHealth::OnCollected() {
  static const LootHealthStats defaults;
  OnHealthCollected.Raise((_stats ? *_stats : defaults).RestoreHPPercent);
}

}  // namespace planetbot
