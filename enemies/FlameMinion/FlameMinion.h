#pragma once

#include <memory>

#include "enemies/FlameMinion/FlameDroid.h"
#include "enemies/FlameMinion/FlameDroidStats.h"

namespace planetbot {

/// The flame minion: the flame droid as a minion, with its own stats record (read as a
/// minion's) and its own death feedback.
class FlameMinion : public FlameDroid {
 public:
  static void Describe(pb::Fields<FlameMinion>& f) {
    DescribeFlameEnemy(f);
    f.Field("_stats", &FlameMinion::_minionStats);
  }

 protected:
  std::shared_ptr<const FlameDroidStats> FlameStats() const override;
  void OnEnemyDestroy() override;

 private:
  // Content assets are read as the type the field names, so the minion holds its record as
  // a minion's.
  std::shared_ptr<const FlameMinionStats> _minionStats;
};

}  // namespace planetbot
