#include "platform/canvas/CanvasImage.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasImage);

void CanvasImage::SetFillAmount(float amount) {
  FillAmount = Mathf::Clamp01(amount);
}

}  // namespace pb
