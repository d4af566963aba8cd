#pragma once

#include <string>

#include "platform/canvas/CanvasGraphic.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A texture drawn over its rect through a UV rectangle: (x, y) the texture coordinate at the
/// rect's lower left corner, (w, h) how many texture lengths the rect spans. A span above 1
/// tiles the texture; moving (x, y) scrolls it. The texture's pixel size is content (this
/// platform draws nothing), so screens can tile a texture at its own pixel size.
class CanvasRawImage : public CanvasGraphic {
 public:
  std::string Texture;            ///< content path of the texture
  Vector2 TextureSize{256, 256};  ///< pixels across and down, > 0
  Vector4 UVRect{0, 0, 1, 1};     ///< x, y, width, height in texture lengths

  static void Describe(Fields<CanvasRawImage>& f) {
    f.Field("Texture", &CanvasRawImage::Texture)
        .Field("TextureSize", &CanvasRawImage::TextureSize)
        .Field("UVRect", &CanvasRawImage::UVRect)
        .Field("Color", static_cast<pb::Color CanvasRawImage::*>(&CanvasRawImage::Color))
        .Field("RaycastTarget", static_cast<bool CanvasRawImage::*>(&CanvasRawImage::RaycastTarget));
  }
};

}  // namespace pb
