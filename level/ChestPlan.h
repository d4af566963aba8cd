#pragma once

#include <vector>

namespace planetbot {

class Section;

/// Gives the level's one chest to the best-ranked chest spawn point of `sections` (in play
/// order): by author priority, then by place (points up to and including the first shooting
/// or obstacle section rank below the later ones), ties at random. The chosen point places
/// a rewarded chest when `needsRewardedChest`, else a basic one; every other point is
/// removed at the start of play.
void PlanChests(const std::vector<Section*>& sections, bool needsRewardedChest);

}  // namespace planetbot
