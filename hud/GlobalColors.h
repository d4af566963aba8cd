#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The rarity palette: the plain, translucent and gradient colour of each of the seven
/// rarities. It sits on the root object of a screen's UI; screens tint by rank through the
/// nearest one among their ancestors (`Find`). The values are scene content.
class GlobalColors : public pb::Component {
 public:
  /// The nearest palette on `component`'s object or its ancestors; null when there is none.
  static GlobalColors* Find(const pb::Component& component);

  /// Ranks 0 (a locked item) and 1 are Common; 2 to 7 are Great, Rare, Epic, Legendary,
  /// Experimental and Mythic. Any other rank raises the argument error "Invalid rank".
  pb::Color GetRarityColor(int rank) const;
  pb::Color GetTranslucentRarityColor(int rank) const;
  pb::Color GetGradientRarityColor(int rank) const;
  pb::Color CommonColor() const { return _commonColor; }
  pb::Color CommonTranslucentColor() const { return _commonTranslucentColor; }

  static void Describe(pb::Fields<GlobalColors>& f);

 private:
  /// The rarity index 0..6 of a rank.
  static int RarityIndex(int rank);

  pb::Color _commonColor{1, 1, 1, 1}, _commonTranslucentColor{1, 1, 1, 1}, _commonGradientColor{1, 1, 1, 1};
  pb::Color _greatColor{0, 1, 0, 1}, _greatTranslucentColor{0, 1, 0, 1}, _greatGradientColor{0, 1, 0, 1};
  pb::Color _rareColor{1, 1, 1, 1}, _rareTranslucentColor{1, 1, 1, 1}, _rareGradientColor{1, 1, 1, 1};
  pb::Color _epicColor{1, 1, 1, 1}, _epicTranslucentColor{1, 1, 1, 1}, _epicGradientColor{1, 1, 1, 1};
  pb::Color _legendaryColor{1, 1, 1, 1}, _legendaryTranslucentColor{1, 1, 1, 1},
      _legendaryGradientColor{1, 1, 1, 1};
  pb::Color _experimentalColor{1, 1, 1, 1}, _experimentalTranslucentColor{1, 1, 1, 1},
      _experimentalGradientColor{1, 1, 1, 1};
  pb::Color _mythicColor{1, 1, 1, 1}, _mythicTranslucentColor{1, 1, 1, 1}, _mythicGradientColor{1, 1, 1, 1};
};

}  // namespace planetbot
