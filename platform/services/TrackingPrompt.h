#pragma once

#include <memory>

#include "platform/core/Task.h"

namespace pb {

/// The system's ad-tracking authorisation prompt. On this machine a stand-in that answers
/// "authorised" in a later frame (tests may set the answer).
class TrackingPrompt {
 public:
  static TrackingPrompt& Default();
  static void SetDefault(std::shared_ptr<TrackingPrompt> prompt);

  bool Answer = true;  ///< stand-in: whether the user authorises tracking

  /// Whether this platform shows a tracking prompt at all. The stand-in does.
  bool HasPrompt() const { return true; }
  /// Asks the user; the task gives whether tracking is authorised.
  Task<bool> RequestAuthorization();
  int Requests() const { return _requests; }

 private:
  int _requests = 0;
};

}  // namespace pb
