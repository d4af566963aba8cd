#pragma once

#include "hud/EndOfLevelViewAnimator.h"

namespace planetbot {

class VictoryViewElements;

/// The victory view's timed presentation: the title zooms in, the button and the currency
/// box slide in, then the counters run and the loot tiles pop in one after another.
class VictoryViewAnimator : public EndOfLevelViewAnimator {
 public:
  void Reset() override;
  /// Starts the presentation; the first step comes at the end of the current frame.
  void PresentAll(int parts, int coins, int powerCores);
  pb::StepList AnimateMaterials(int powerCores);

  static void Describe(pb::Fields<VictoryViewAnimator>& f) {
    DescribeShared(f);
    f.Field("_delayBetweenMaterials", &VictoryViewAnimator::_delayBetweenMaterials);
  }

 protected:
  EndOfLevelViewElements* FindElements() const override;

 private:
  pb::StepList Present(int parts, int coins, int powerCores);
  VictoryViewElements* View() const;

  float _delayBetweenMaterials = 0.15f;  ///< seconds between material pop-ins
};

}  // namespace planetbot
