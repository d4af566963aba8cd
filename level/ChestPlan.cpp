/*
 * Collects the chest spawn points of all given sections, ranks them and writes the outcome into
 * each point's plan. The points act on that plan at game start, so the ranking has to be done by
 * then.
 */
#include "level/ChestPlan.h"

#include <algorithm>

#include "level/ChestSpawnPoint.h"
#include "level/Section.h"
#include "platform/core/Random.h"

namespace planetbot {

void PlanChests(const std::vector<Section*>& sections, bool needsRewardedChest) {
  struct Ranked {
    ISpawnChest* Point;
    float Key;
  };
  std::vector<Ranked> points;
  int userPriority = -10;
  for (Section* section : sections) {
    for (ISpawnChest* point : section->GetChestSpawnPoints()) {
      point->SetUserPriority(userPriority);
      // Drawn once per point: a random draw inside the comparison would give the sort an
      // inconsistent order.
      points.push_back({point, pb::Random::Value()});
    }
    SectionPlayType type = section->PlayType();
    // Changed only after this section's own points got theirs, so they keep -10 and later sections
    // get 0.
    if (type == SectionPlayType::Shooting || type == SectionPlayType::Obstacle) userPriority = 0;
  }
  if (points.empty()) return;
  std::sort(points.begin(), points.end(), [](const Ranked& a, const Ranked& b) {
    if (a.Point->Priority() != b.Point->Priority()) return a.Point->Priority() > b.Point->Priority();
    if (a.Point->UserPriority() != b.Point->UserPriority())
      return a.Point->UserPriority() > b.Point->UserPriority();
    return a.Key > b.Key;
  });
  points.front().Point->SetPlan(needsRewardedChest ? ChestSpawnPlan::SpawnRewardedChest
                                                   : ChestSpawnPlan::SpawnBasicChest);
  for (size_t i = 1; i < points.size(); ++i) points[i].Point->SetPlan(ChestSpawnPlan::DestroyAfterStart);
}

}  // namespace planetbot
