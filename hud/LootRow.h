#pragma once

namespace planetbot {

class EndOfLevelViewElements;
class GlobalColors;
struct InventoryConfig;

/// Binds the loot row of an end-of-level view to the run loot: the power cores, and one
/// tinted tile per collected material of a type the catalogue has, in pick-up order.
class LootRow {
 public:
  /// With `popIn`, the power cores and the tiles start at scale 0 for the view to pop in.
  static void Bind(EndOfLevelViewElements& view, const InventoryConfig* catalogue, const GlobalColors* colors,
                   bool popIn);
};

}  // namespace planetbot
