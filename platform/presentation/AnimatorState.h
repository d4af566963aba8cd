#pragma once

#include <string>
#include <vector>

#include "platform/presentation/AnimationEvent.h"
#include "platform/presentation/AnimatorTransition.h"

namespace pb {

/// One state of a controller: the clip it plays (only its length matters headless), its
/// animation events, its ways out and the state behaviours attached to it.
struct AnimatorState {
  std::string Name;
  std::string Tag;
  float Length = 1;  ///< seconds of the clip, > 0
  float Speed = 1;   ///< playback multiplier, >= 0
  bool Loop = false;
  std::vector<AnimationEvent> Events;
  std::vector<AnimatorTransition> Transitions;
  std::vector<std::string> Behaviours;  ///< registered state behaviour type names

  static void Describe(Fields<AnimatorState>& f) {
    f.Field("Name", &AnimatorState::Name)
        .Field("Tag", &AnimatorState::Tag)
        .Field("Length", &AnimatorState::Length)
        .Field("Speed", &AnimatorState::Speed)
        .Field("Loop", &AnimatorState::Loop)
        .Field("Events", &AnimatorState::Events)
        .Field("Transitions", &AnimatorState::Transitions)
        .Field("Behaviours", &AnimatorState::Behaviours);
  }
};

}  // namespace pb
