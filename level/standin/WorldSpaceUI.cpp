/*
 * Keeps the current marker layer in a static handle, which the spawn functions use as the parent
 * for new plate and bomb rings.
 */
#include "level/standin/WorldSpaceUI.h"

#include "level/standin/WorldBombUI.h"
#include "level/standin/WorldPlateUI.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldSpaceUI);

void WorldSpaceUI::Awake() {
  _instance = this;
  RegisterAsCurrentTargets();
}

void WorldSpaceUI::OnDestroy() {
  // Cleared only if it still points here, so destroying an old layer does not drop a newer one
  // that has replaced it.
  if (_instance.Is(this)) _instance.Reset();
  UnregisterAsCurrentTargets();
}

WorldPlateUI& WorldSpaceUI::SpawnPlateUI() {
  auto* layer = Instance();
  auto* object = pb::Engine::Current().CreateGameObject("PlateUI", layer ? &layer->GetGameObject() : nullptr);
  return *object->AddComponent<WorldPlateUI>();
}

WorldBombUI& WorldSpaceUI::SpawnBombUI() {
  auto* layer = Instance();
  auto* object = pb::Engine::Current().CreateGameObject("BombUI", layer ? &layer->GetGameObject() : nullptr);
  return *object->AddComponent<WorldBombUI>();
}

}  // namespace planetbot
