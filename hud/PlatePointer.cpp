/*
 * Extends the base arrow with a plate's icon and fill image. The base step places, turns and shows
 * or hides the arrow; this class then copies the arrow's visibility to both images and picks
 * sprites by the plate's state.
 */
#include "hud/PlatePointer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlatePointer);

pb::Transform* PlatePointer::Target() const {
  auto* plate = TargetPlate.Get();
  return plate ? &plate->GetTransform() : nullptr;
}

void PlatePointer::StartStep() {
  Pointer::StartStep();
  if (auto* icon = _icon.Get()) icon->SetEnabled(false);
  if (auto* progress = _progress.Get()) progress->SetEnabled(false);
}

void PlatePointer::FrameStep() {
  // Must come first: `shown` below reads the enabled state that this call has just decided for the
  // arrow.
  Pointer::FrameStep();
  auto* plate = TargetPlate.Get();
  if (!plate) return;
  bool active = plate->Active();
  auto* arrow = _image.Get();
  bool shown = arrow && arrow->GetEnabled();
  if (arrow) arrow->Sprite = active ? _activePointer : _inactivePointer;
  if (auto* icon = _icon.Get()) {
    icon->Sprite = active ? _activeIcon : _inactiveIcon;
    icon->SetEnabled(shown);
    // Repeated every frame after the base step has turned the arrow, so an icon parented to it
    // does not turn along.
    icon->GetTransform().SetRotation(pb::Quat::Identity);
  }
  if (auto* progress = _progress.Get()) {
    if (active) progress->SetFillAmount(plate->Progress());
    progress->SetEnabled(shown && active);
    progress->GetTransform().SetRotation(pb::Quat::Identity);
  }
}

void PlatePointer::SetAlpha(float alpha) {
  Pointer::SetAlpha(alpha);
  if (auto* icon = _icon.Get()) icon->SetAlpha(alpha);
  if (auto* progress = _progress.Get()) progress->SetAlpha(alpha);
}

}  // namespace planetbot
