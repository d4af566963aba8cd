/*
 * Moves one progress value between two states: inactive, where it fills during an interaction, and
 * active, where it drains. Update switches the state at 1 and at 0. Both speeds are zero until
 * their setters are called, so the plate neither fills nor drains before that.
 */
#include "hud/WorldPlateUI.h"

#include <algorithm>

#include "hud/WorldWidgetTweens.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldPlateUI);

void WorldPlateUI::SetSecondsToActivate(float seconds) {
  _activateSpeed = WorldWidgetTweens::SpeedForSeconds(seconds, "seconds to activate a plate");
}

void WorldPlateUI::SetSecondsToDeactivate(float seconds) {
  _deactivateSpeed = WorldWidgetTweens::SpeedForSeconds(seconds, "seconds to deactivate a plate");
}

void WorldPlateUI::SetPlatePosition(const pb::Vector3& position) {
  GetTransform().SetPosition(position + _positionOffset);
}

void WorldPlateUI::Start() {
  ShowLoader(false);
}

void WorldPlateUI::ShowProgress() {
  if (auto* image = _progressImage.Get()) image->SetFillAmount(std::clamp(_progress, 0.0f, 1.0f));
}

void WorldPlateUI::ShowLoader(bool shown) {
  if (auto* loader = _loaderUI.Get()) loader->SetActive(shown);
}

void WorldPlateUI::Update() {
  const float dt = pb::Time::DeltaTime();
  if (!_active) {
    if (!_interacting) {
      // Leaving early loses the whole fill: a plate at 0.9 is back at 0 on the next Update.
      _progress = 0;
      ShowProgress();
      ShowLoader(false);
      return;
    }
    _progress += _activateSpeed * dt;
    ShowProgress();
    if (_progress >= 1) {
      // Cuts the overshoot, so the drain starts from exactly 1 however long the last frame was.
      _progress = 1;
      _active = true;
    }
    ShowLoader(true);
    return;
  }
  // _interacting is not read here. If it is still set when the drain ends, the next Update starts
  // filling again.
  _progress -= _deactivateSpeed * dt;
  ShowProgress();
  if (_progress <= 0) {
    _progress = 0;
    _active = false;
    ShowLoader(false);
  }
}

}  // namespace planetbot
