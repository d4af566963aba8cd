#pragma once

#include "hud/EndOfLevelViewAnimator.h"

namespace planetbot {

class DefeatViewElements;

/// The defeat view's timed presentation: the title zooms in, the two buttons and the currency
/// box slide in, then the counters run.
class DefeatViewAnimator : public EndOfLevelViewAnimator {
 public:
  void Reset() override;
  /// Starts the presentation; the coins label shows the level's coins at once and the
  /// title step comes at the end of the current frame.
  void PresentAll(int parts, int coins);

  static void Describe(pb::Fields<DefeatViewAnimator>& f) { DescribeShared(f); }

 protected:
  EndOfLevelViewElements* FindElements() const override;

 private:
  pb::StepList Present(int parts, int coins);
  DefeatViewElements* View() const;
};

}  // namespace planetbot
