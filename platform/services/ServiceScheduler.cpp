/*
 * Keeps posted work in a queue and runs what has come due in the Update phase. Post finds the
 * scheduler through the current engine and stamps the work with its frame and due time, which Pump
 * then checks.
 */
#include "platform/services/ServiceScheduler.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace pb {

ServiceScheduler::ServiceScheduler(Engine& engine) : _engine(engine) {
  _engine.AddHook(FramePhase::Update, -100, [this] { Pump(); });
}

void ServiceScheduler::Post(std::function<void()> work, double delaySeconds) {
  Engine& engine = Engine::Current();
  auto& self = engine.GetSystem<ServiceScheduler>();
  self._queue.push_back({engine.UnscaledTimePrecise() + delaySeconds, engine.FrameCount(), std::move(work)});
}

void ServiceScheduler::Pump() {
  double now = _engine.UnscaledTimePrecise();
  int64_t frame = _engine.FrameCount();
  std::vector<Entry> due;
  for (size_t i = 0; i < _queue.size();) {
    // Work posted in frame 10 runs in frame 11 at the earliest, even with no delay; the 1e-9
    // absorbs rounding in the times.
    if (_queue[i].PostedFrame < frame && _queue[i].DueAt <= now + 1e-9) {
      due.push_back(std::move(_queue[i]));
      _queue.erase(_queue.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Runs from a separate list, so work that posts more work does not disturb the loop over the
  // queue. Work that throws is logged and the rest still runs.
  for (auto& e : due) {
    try {
      e.Work();
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "outside service answer");
    }
  }
}

}  // namespace pb
