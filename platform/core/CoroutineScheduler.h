/*
 * Keeps the step lists of one engine by id, with what they wait for. Engine::Step calls
 * ResumeFrame after the Update hooks and ResumeEndOfFrame after the LateUpdate hooks. Disabling or
 * destroying a component stops the lists it owns.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/StepList.h"

namespace pb {

class Engine;
class CoroutineScheduler;

namespace detail {
struct CoroutineEntry {
  uint64_t Id = 0;
  // The outermost step list; Leaf differs from it while a nested list is the one waiting.
  std::coroutine_handle<StepList::promise_type> Root;
  std::coroutine_handle<> Leaf;  // the innermost step list, resumed when the wait ends
  Handle<Component> Owner;
  // Tells a list whose owner has died from one started without an owner, since Owner reads null in
  // both cases.
  bool HasOwner = false;
  WaitKind Kind = WaitKind::None;
  double Until = 0;
  std::function<bool()> Condition;
  int64_t SuspendFrame = 0;
  bool SuspendedInEndOfFrame = false;
  bool Running = false;
  bool Stopped = false;
  CoroutineScheduler* Scheduler = nullptr;
};
}  // namespace detail

/// Runs the step lists of one engine.
class CoroutineScheduler {
 public:
  explicit CoroutineScheduler(Engine& engine);
  ~CoroutineScheduler();

  CoroutineHandle Start(StepList steps, Component* owner);
  void ResumeFrame();
  void ResumeEndOfFrame();
  void Stop(uint64_t id);
  void StopOwnedBy(const Component* owner);
  bool IsRunning(uint64_t id) const;
  int Count() const { return static_cast<int>(_entries.size()); }
  bool InEndOfFrame() const { return _inEndOfFrame; }

 private:
  void Resume(uint64_t id);
  void Finish(uint64_t id);
  bool OwnerGone(const detail::CoroutineEntry& e) const;
  bool Due(const detail::CoroutineEntry& e) const;

  Engine& _engine;
  std::map<uint64_t, std::unique_ptr<detail::CoroutineEntry>> _entries;
  uint64_t _nextId = 1;
  bool _inEndOfFrame = false;
};

}  // namespace pb
