#pragma once

#include <string>
#include <vector>

#include "platform/presentation/AnimatorCondition.h"

namespace pb {

/// A way out of a state: taken when every condition holds and, with `HasExitTime`, once the
/// state has played `ExitTime` of its clip. Transitions switch at once (no cross-fade).
struct AnimatorTransition {
  std::string To;  ///< name of the next state
  bool HasExitTime = false;
  float ExitTime = 1;  ///< normalised clip time (1: the clip's end), >= 0
  std::vector<AnimatorCondition> Conditions;

  static void Describe(Fields<AnimatorTransition>& f) {
    f.Field("To", &AnimatorTransition::To)
        .Field("HasExitTime", &AnimatorTransition::HasExitTime)
        .Field("ExitTime", &AnimatorTransition::ExitTime)
        .Field("Conditions", &AnimatorTransition::Conditions);
  }
};

}  // namespace pb
