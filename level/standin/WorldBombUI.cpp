/*
 * Setters take the defuse time, the place and whether the robot is standing there, while Update
 * advances the ring each frame and raises one event per finished part.
 */
#include "level/standin/WorldBombUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldBombUI);

void WorldBombUI::SetDefuseDuration(float seconds) {
  if (!(seconds > 0)) throw pb::ArgumentError("The defuse duration must be above 0 seconds.");
  // Progress per second for one part: 8 seconds over 4 parts gives 2 seconds each, a rate of 0.5.
  _fillRate = 1 / (seconds / Parts);
}

void WorldBombUI::SetBombPosition(const pb::Vector3& position) {
  GetTransform().SetPosition(position + pb::Vector3(0, 3, 0));
}

void WorldBombUI::SetInteracting(bool interacting) {
  if (_interacting == interacting) return;
  _interacting = interacting;
  if (!interacting) _progress = 0;
}

void WorldBombUI::Update() {
  if (!_interacting || Complete()) return;
  _progress += _fillRate * pb::Time::DeltaTime();
  if (_progress < 1) return;
  _progress = 0;
  ++_parts;
  if (Complete())
    OnDefuseBomb.Raise();
  else
    OnDefusePart.Raise();
}

}  // namespace planetbot
