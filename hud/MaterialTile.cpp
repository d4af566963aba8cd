#include "hud/MaterialTile.h"

#include "backend/profile/PlayerStateManager.h"
#include "hud/GlobalColors.h"

namespace planetbot {

MaterialTile MaterialTile::AddTo(pb::VisualElement& materials) {
  MaterialTile tile;
  tile.Tile = std::make_shared<pb::VisualElement>();
  tile.Tile->AddClass("chest-currency__material");
  tile.Quantity = std::make_shared<pb::Label>();
  tile.Quantity->AddClass("chest-currency__quantity");
  tile.Thumbnail = std::make_shared<pb::VisualElement>();
  tile.Thumbnail->AddClass("chest-currency__thumbnail");
  tile.Tile->Add(tile.Quantity);
  tile.Tile->Add(tile.Thumbnail);
  materials.Add(tile.Tile);
  return tile;
}

pb::Color MaterialTile::ItemColor(const GlobalColors* colors, const std::string& type) {
  if (!colors) return {1, 1, 1, 1};
  std::shared_ptr<const InventoryItemDTO> owned;
  // A held rank outside 0..7 is a broken profile record: the tile still shows, in the
  // common colour, rather than the palette's error ending the whole bind.
  if (PlayerStateManager::Instance().FindInventoryItem(type, owned) && owned && owned->Rank >= 0 &&
      owned->Rank <= 7)
    return colors->GetRarityColor(owned->Rank);
  return colors->CommonColor();
}

}  // namespace planetbot
