/*
 * Advances a bomb's defuse ring by frame time while an interaction lasts. SetInteracting changes
 * the flag and the loader's visibility; Update does the timing, raises the events and redraws the
 * fill.
 */
#include "hud/WorldBombUI.h"

#include <algorithm>

#include "hud/WorldWidgetTweens.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldBombUI);

void WorldBombUI::SetDefuseDuration(float seconds) {
  WorldWidgetTweens::SpeedForSeconds(seconds, "defuse duration of a bomb");
  // One part takes a quarter of the duration: 8 seconds give 1 / (8 * 0.25) = 0.5 per second, so a
  // part lasts 2 seconds.
  _partSpeed = 1 / (seconds * 0.25f);
}

void WorldBombUI::SetBombPosition(const pb::Vector3& position) {
  GetTransform().SetPosition(position + _positionOffset);
}

void WorldBombUI::Start() {
  ShowLoader(false);
}

void WorldBombUI::ShowLoader(bool shown) {
  if (auto* loader = _loaderUI.Get()) loader->SetActive(shown);
}

void WorldBombUI::SetInteracting(bool interacting) {
  if (interacting == _interacting) return;
  _interacting = interacting;
  // A half-defused bomb keeps its ring between interactions.
  ShowLoader(interacting || (_parts > 0 && _parts < TotalParts));
}

void WorldBombUI::Update() {
  if (_interacting && _parts < TotalParts) {
    _partProgress += _partSpeed * pb::Time::DeltaTime();
    if (_partProgress >= 1) {
      ++_parts;
      // What ran past 1 is dropped, so each part starts from exactly zero.
      _partProgress = 0;
      if (_parts == TotalParts) {
        OnDefuseBomb.Raise();
        return;
      }
      OnDefusePart.Raise();
    }
  } else {
    _partProgress = 0;
  }
  // Two finished parts and half of the third fill (0.5 + 2) * 0.25 = 0.625 of the ring.
  if (auto* image = _progressImage.Get())
    image->SetFillAmount(std::clamp((_partProgress + static_cast<float>(_parts)) * 0.25f, 0.0f, 1.0f));
}

}  // namespace planetbot
