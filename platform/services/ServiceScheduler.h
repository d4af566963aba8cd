#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pb {

class Engine;

/// Delivers the answers of the outside-service stand-ins on the main thread, in a later
/// frame, as the real services' callbacks would arrive. An engine system; its work runs in
/// the Update phase of each frame.
class ServiceScheduler {
 public:
  explicit ServiceScheduler(Engine& engine);

  /// Runs `work` in the first frame after this one at which `delaySeconds` of real time
  /// have passed. Needs a running engine.
  static void Post(std::function<void()> work, double delaySeconds = 0);
  /// Works posted and not yet run.
  int PendingCount() const { return static_cast<int>(_queue.size()); }
  void Pump();

 private:
  struct Entry {
    double DueAt;
    int64_t PostedFrame;
    std::function<void()> Work;
  };
  Engine& _engine;
  std::vector<Entry> _queue;
};

/// Posts the work of one object: what is still pending when the object goes is dropped.
class PostedWork {
 public:
  PostedWork() = default;
  PostedWork(const PostedWork&) = delete;
  PostedWork& operator=(const PostedWork&) = delete;
  void Post(std::function<void()> work, double delaySeconds = 0) const {
    std::weak_ptr<bool> alive = _alive;
    ServiceScheduler::Post(
        [alive, work = std::move(work)] {
          if (alive.lock()) work();
        },
        delaySeconds);
  }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace pb
