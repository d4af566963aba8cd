/*
 * Rejects a picture without area at construction, so both stored sizes are at least 1 pixel.
 */
#include "platform/presentation/RenderTexture.h"

#include "platform/core/Errors.h"

namespace pb {

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height) {
  if (width <= 0 || height <= 0)
    throw ArgumentError("A render texture needs a width and height of at least 1 pixel.");
}

}  // namespace pb
