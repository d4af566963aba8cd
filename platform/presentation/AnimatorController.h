#pragma once

#include <string>
#include <vector>

#include "platform/presentation/AnimatorParameter.h"
#include "platform/presentation/AnimatorState.h"

namespace pb {

/// An animation state machine as content ("Animation/Enemies/ChargeMinion"): parameters,
/// states and transitions. Shared by every animator that plays it.
struct AnimatorController {
  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorState> States;
  std::string DefaultState;  ///< empty: the first state
  /// Tested before the current state's own transitions, from any state.
  std::vector<AnimatorTransition> AnyStateTransitions;

  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;
  const AnimatorState* Default() const;

  static void Describe(Fields<AnimatorController>& f) {
    f.Field("Parameters", &AnimatorController::Parameters)
        .Field("States", &AnimatorController::States)
        .Field("DefaultState", &AnimatorController::DefaultState)
        .Field("AnyStateTransitions", &AnimatorController::AnyStateTransitions);
  }
};

}  // namespace pb
