/*
 * Polls the bound plate each frame and mirrors its state in the lock's sprite and fill. Without a
 * plate the lock keeps its last look.
 */
#include "hud/PlateLockUI.h"

#include "level/Plate.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlateLockUI);

void PlateLockUI::Awake() {
  _image = GetComponent<pb::CanvasImage>();
}

void PlateLockUI::Start() {
  // Forced, because `_active` already starts as false and an unforced call would return before
  // setting the sprite and switching the fill off.
  ShowState(false, true);
}

void PlateLockUI::BindPlate(Plate& plate) {
  _plate = &plate;
}

void PlateLockUI::ReleasePlate() {
  _plate.Reset();
}

void PlateLockUI::ShowState(bool active, bool force) {
  if (active == _active && !force) return;
  _active = active;
  if (auto* image = _image.Get()) image->Sprite = active ? _activeSprite : _inactiveSprite;
  if (auto* progress = _progress.Get()) progress->SetEnabled(active);
}

void PlateLockUI::Update() {
  auto* plate = _plate.Get();
  if (!plate) return;
  bool active = plate->Active() || plate->Off();
  ShowState(active, false);
  if (!active) return;
  if (auto* progress = _progress.Get()) progress->SetFillAmount(plate->Off() ? 1.0f : plate->Progress());
}

}  // namespace planetbot
