/*
 * Answers a tracking request in a later frame through ServiceScheduler, from a shared prompt that
 * is created on first use and can be replaced.
 */
#include "platform/services/TrackingPrompt.h"

#include "platform/services/ServiceScheduler.h"

namespace pb {

namespace {
std::shared_ptr<TrackingPrompt>& CurrentTrackingPrompt() {
  static std::shared_ptr<TrackingPrompt> slot;
  return slot;
}
}  // namespace

TrackingPrompt& TrackingPrompt::Default() {
  if (!CurrentTrackingPrompt()) CurrentTrackingPrompt() = std::make_shared<TrackingPrompt>();
  return *CurrentTrackingPrompt();
}

void TrackingPrompt::SetDefault(std::shared_ptr<TrackingPrompt> prompt) {
  CurrentTrackingPrompt() = std::move(prompt);
}

Task<bool> TrackingPrompt::RequestAuthorization() {
  ++_requests;
  TaskSource<bool> source;
  // Copied so that the posted work needs nothing of this object, which may be replaced before the
  // answer comes. Changing Answer affects later requests only.
  bool answer = Answer;
  ServiceScheduler::Post([source, answer]() mutable { source.SetResult(answer); });
  return source.GetTask();
}

}  // namespace pb
