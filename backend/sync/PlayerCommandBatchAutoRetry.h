#pragma once

#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Retries a failed synchroniser on a growing schedule (with the defaults 5, 15, 30, 30...
/// seconds of game time), starts again from the first wait once the network comes back, and
/// sends a scene opened without a synchroniser to the splash scene.
///
/// A component of every scene that needs the backend.
class PlayerCommandBatchAutoRetry : public pb::Component {
 public:
  static void Describe(pb::Fields<PlayerCommandBatchAutoRetry>& f) {
    f.Field("RetrySeconds", &PlayerCommandBatchAutoRetry::_retrySeconds);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ScheduleRetry();
  void ReportNetworkState(bool reachable);

  std::vector<int> _retrySeconds{5, 15,
                                 30};  ///< seconds before successive retries, each > 0; the last repeats
  int _retry = 0;
  SimpleTimerRef _retryTimer;
  bool _internetReachable = true;
  bool _redirected = false;
};

}  // namespace planetbot
