#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

class GlobalColors;

/// One material tile of the end-of-level views' loot row: the tile ("chest-currency__material")
/// holding its quantity label ("chest-currency__quantity") and then its thumbnail
/// ("chest-currency__thumbnail").
struct MaterialTile {
  std::shared_ptr<pb::VisualElement> Tile;
  std::shared_ptr<pb::Label> Quantity;
  std::shared_ptr<pb::VisualElement> Thumbnail;

  /// Builds a tile at the end of `materials`.
  static MaterialTile AddTo(pb::VisualElement& materials);
  /// The tint of a material of `type`: the rarity colour of the rank of the player's own item
  /// of that type, else (none held, or a rank no rarity has) the common colour; white without
  /// a palette.
  static pb::Color ItemColor(const GlobalColors* colors, const std::string& type);
};

}  // namespace planetbot
