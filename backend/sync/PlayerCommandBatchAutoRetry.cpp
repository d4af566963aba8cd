/*
 * Watches the synchroniser's flags each frame and asks for a retry when a wait has run out. A
 * position in the schedule and one timer carry the state between frames: a failure starts the
 * timer, its expiry calls `Retry`, and a success resets both. The network check runs last in the
 * frame and can restart the schedule.
 */
#include "backend/sync/PlayerCommandBatchAutoRetry.h"

#include <algorithm>
#include <string>

#include "backend/sync/PlayerCommandBatch.h"
#include "foundation/time/SceneName.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/NetworkReachability.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerCommandBatchAutoRetry);

void PlayerCommandBatchAutoRetry::Start() {
  if (PlayerCommandBatch::Instance()) return;
  _redirected = true;
  pb::SceneManager::Get().LoadScene(SceneName::Splash);
  pb::Object::Destroy(this);
}

void PlayerCommandBatchAutoRetry::Update() {
  PlayerCommandBatch* batch = PlayerCommandBatch::Instance();
  // After the redirect this component has nothing left to drive, even if another update reaches
  // it.
  if (_redirected || !batch) return;
  if (batch->Failed()) {
    if (SimpleTimer::Expired(_retryTimer)) {
      // Cleared before the retry, so that a further failure finds no timer and schedules the next
      // wait.
      _retryTimer.reset();
      batch->Retry();
    } else if (!_retryTimer) {
      ScheduleRetry();
    }
  } else if (!batch->Retrying()) {
    _retry = 0;
    _retryTimer.reset();
  }
  ReportNetworkState(pb::NetworkReachability::Get().IsReachable());
}

void PlayerCommandBatchAutoRetry::ScheduleRetry() {
  // An empty schedule from content would leave nothing to wait on; the first default stands in.
  const int last = static_cast<int>(_retrySeconds.size()) - 1;
  // With 5, 15, 30 `last` is 2, so `_retry` goes 0, 1, 2 and stays at 2. For an empty list `last`
  // is -1, and the `max` keeps the upper bound of `clamp` from falling below the lower.
  const int index = std::clamp(_retry, 0, std::max(last, 0));
  const int wait = _retrySeconds.empty() ? 5 : _retrySeconds[static_cast<size_t>(index)];
  _retry = std::min(_retry + 1, std::max(last, 0));
  _retryTimer = SimpleTimer::CreateFromSeconds(static_cast<float>(wait));
  pb::Log::Info("Retrying in " + std::to_string(wait) + " seconds...");
}

void PlayerCommandBatchAutoRetry::ReportNetworkState(bool reachable) {
  // Acts on changes only.
  if (reachable == _internetReachable) return;
  _internetReachable = reachable;
  if (!reachable) {
    pb::Log::Info("No Internet Connection");
    return;
  }
  pb::Log::Info("Internet Connection Restored");
  PlayerCommandBatch* batch = PlayerCommandBatch::Instance();
  if (batch && batch->Failed()) {
    // Replaces a long wait already running with the first one.
    _retry = 0;
    ScheduleRetry();
  }
}

}  // namespace planetbot
