#include "platform/services/TrackingPrompt.h"

#include "platform/services/ServiceScheduler.h"

namespace pb {

namespace {
std::shared_ptr<TrackingPrompt>& Slot() {
  static std::shared_ptr<TrackingPrompt> slot;
  return slot;
}
}  // namespace

TrackingPrompt& TrackingPrompt::Default() {
  if (!Slot()) Slot() = std::make_shared<TrackingPrompt>();
  return *Slot();
}

void TrackingPrompt::SetDefault(std::shared_ptr<TrackingPrompt> prompt) {
  Slot() = std::move(prompt);
}

Task<bool> TrackingPrompt::RequestAuthorization() {
  ++_requests;
  TaskSource<bool> source;
  bool answer = Answer;
  ServiceScheduler::Post([source, answer]() mutable { source.SetResult(answer); });
  return source.GetTask();
}

}  // namespace pb
