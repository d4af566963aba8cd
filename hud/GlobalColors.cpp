/*
 * Describes the palette's content fields and turns a rank into a colour. The three getters differ
 * only in the set they read: each lines its colours up in rarity order and indexes them through
 * `RarityIndex`, which holds the range check.
 */
#include "hud/GlobalColors.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(GlobalColors);

// A new rarity needs an entry here, its three members, a slot in each getter's array and a higher
// limit in `RarityIndex`.
#define PLANETBOT_RARITY_COLOURS(X) X(common) X(great) X(rare) X(epic) X(legendary) X(experimental) X(mythic)

void GlobalColors::Describe(pb::Fields<GlobalColors>& f) {
// The entry `common` yields "_commonColor", "_commonTranslucentColor" and "_commonGradientColor",
// so renaming an entry also renames the fields that content refers to.
#define PLANETBOT_RARITY_FIELDS(r)                                             \
  f.Field("_" #r "Color", &GlobalColors::_##r##Color)                          \
      .Field("_" #r "TranslucentColor", &GlobalColors::_##r##TranslucentColor) \
      .Field("_" #r "GradientColor", &GlobalColors::_##r##GradientColor);
  PLANETBOT_RARITY_COLOURS(PLANETBOT_RARITY_FIELDS)
#undef PLANETBOT_RARITY_FIELDS
}

GlobalColors* GlobalColors::Find(const pb::Component& component) {
  return component.GetGameObject().GetComponentInParent<GlobalColors>(true);
}

// Ranks 0 and 1 both give index 0, and rank 7 gives 6, the last slot; -1 or 8 throws before an
// array is read.
int GlobalColors::RarityIndex(int rank) {
  if (rank < 0 || rank > 7) throw pb::ArgumentError("Invalid rank");
  return rank == 0 ? 0 : rank - 1;
}

pb::Color GlobalColors::GetRarityColor(int rank) const {
  const pb::Color colours[] = {_commonColor,    _greatColor,        _rareColor,  _epicColor,
                               _legendaryColor, _experimentalColor, _mythicColor};
  return colours[RarityIndex(rank)];
}

pb::Color GlobalColors::GetTranslucentRarityColor(int rank) const {
  const pb::Color colours[] = {_commonTranslucentColor,    _greatTranslucentColor,
                               _rareTranslucentColor,      _epicTranslucentColor,
                               _legendaryTranslucentColor, _experimentalTranslucentColor,
                               _mythicTranslucentColor};
  return colours[RarityIndex(rank)];
}

pb::Color GlobalColors::GetGradientRarityColor(int rank) const {
  const pb::Color colours[] = {_commonGradientColor, _greatGradientColor,     _rareGradientColor,
                               _epicGradientColor,   _legendaryGradientColor, _experimentalGradientColor,
                               _mythicGradientColor};
  return colours[RarityIndex(rank)];
}

}  // namespace planetbot
