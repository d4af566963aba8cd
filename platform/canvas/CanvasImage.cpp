/*
 * Clamps the fill and creates the image's private material on demand.
 */
#include "platform/canvas/CanvasImage.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasImage);

void CanvasImage::SetFillAmount(float amount) {
  FillAmount = Mathf::Clamp01(amount);
}

pb::Material& CanvasImage::GetMaterial() {
  // Copied once: replacing SharedMaterial afterwards no longer changes what is drawn.
  if (!_own)
    _own =
        SharedMaterial ? std::make_shared<pb::Material>(*SharedMaterial) : std::make_shared<pb::Material>();
  return *_own;
}

}  // namespace pb
