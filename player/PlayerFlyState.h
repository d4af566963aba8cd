#pragma once

#include "platform/core/Event.h"

namespace planetbot {

/// The jetpack flight's announcements.
///
/// STAND-IN for the robot's jetpack state: only the events that level objects listen to.
/// The robot's own movement states replace this file.
class PlayerFlyState {
 public:
  static inline pb::Event<> OnJetpackTakeOff;
  static inline pb::Event<> OnJetpackStart;
  static inline pb::Event<> OnJetpackStop;
  static inline pb::Event<> OnJetpackLand;
};

}  // namespace planetbot
