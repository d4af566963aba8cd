/*
 * Fills the loot row from the run's PlayerLoot: the power cores first, then the material tiles,
 * cleared before new ones are added so that a second bind does not stack them. A view without its
 * root is left untouched.
 */
#include "hud/LootRow.h"

#include <string>

#include "backend/run/PlayerLoot.h"
#include "hud/EndOfLevelViewElements.h"
#include "hud/MaterialTile.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

void LootRow::Bind(EndOfLevelViewElements& view, const InventoryConfig* catalogue, const GlobalColors* colors,
                   bool popIn) {
  if (!view.RootElement) return;
  const PlayerLoot& loot = PlayerLoot::Instance();
  const int powerCores = loot.CollectedPowerCores();
  view.PowerCoreQuantity->SetText(std::to_string(powerCores));
  view.PowerCores->SetDisplay(powerCores <= 0 ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  // Sets only the starting scale; growing back to full size is up to the view.
  if (popIn) view.PowerCores->SetScale(0);
  view.ClearMaterials();
  const auto materials = loot.CollectedMaterials();
  for (const PlayerCollectedMaterial& material : materials) {
    std::shared_ptr<const InventoryItem> item;
    // Without a catalogue no material gets a tile, though the power cores are already bound by
    // then.
    if (!catalogue || !catalogue->FindItem(material.Type, item) || !item) continue;
    MaterialTile tile = view.AddMaterial();
    if (popIn) tile.Tile->SetScale(0);
    tile.Tile->SetBackgroundImageTint(MaterialTile::ItemColor(colors, material.Type));
    tile.Quantity->SetText(std::to_string(material.Quantity));
    tile.Thumbnail->SetBackgroundImage(item->Thumbnail);
  }
  view.Loot->SetDisplay(materials.empty() && powerCores <= 0 ? pb::DisplayStyle::None
                                                             : pb::DisplayStyle::Flex);
}

}  // namespace planetbot
