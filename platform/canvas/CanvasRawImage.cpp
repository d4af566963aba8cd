/*
 * Registers the raw image component; its data and field descriptions live in the header.
 */
#include "platform/canvas/CanvasRawImage.h"

#include "platform/core/ComponentRegistry.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasRawImage);

}  // namespace pb
