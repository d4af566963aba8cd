#pragma once

// Step lists: timed sequences written as C++20 coroutines and resumed by the frame loop.
//
//   pb::StepList Respawn() {
//     co_await pb::WaitForSeconds(1.5f);       // game time: stands still at time scale 0
//     co_await pb::WaitForSecondsRealtime(1);  // real time
//     co_await pb::NextFrame();
//     auto ready = pb::WaitUntil([this] { return _ready; });  // tested once per frame
//     co_await ready;
//     co_await pb::WaitForEndOfFrame();
//     auto other = OtherSteps();
//     co_await other;                          // runs at once, continues when it ends
//     int v = co_await someTask;               // an awaited task (a named pb::Task) of a service
//   }
//   StartCoroutine(Respawn());
//
// A step list runs synchronously up to its first wait. Waits resume in the step-list phase
// of a later frame (end-of-frame waits in the end-of-frame phase of the same frame). A step
// list started by a component stops when the component is disabled or destroyed. An error
// that escapes a step list is logged and ends it; an error inside a nested step list reaches
// the step that awaited it.
//
// g++ 12 destroys a temporary with a destructor twice when it is the operand of co_await:
// name such operands first (`auto ready = pb::WaitUntil(...); co_await ready;`).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pb {

class Component;

namespace detail {

enum class WaitKind { None, Frame, GameTime, RealTime, EndOfFrame, Until };

struct CoroutineEntry;

/// The step list currently being resumed (main thread only).
CoroutineEntry* CurrentEntry();
void SetWait(CoroutineEntry* entry, std::coroutine_handle<> leaf, WaitKind kind, double until,
             std::function<bool()> condition);

}  // namespace detail

class StepList {
 public:
  struct promise_type {
    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;

    StepList get_return_object() {
      return StepList(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().Continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };

  StepList() = default;
  explicit StepList(std::coroutine_handle<promise_type> h) : _h(h) {}
  StepList(StepList&& o) noexcept : _h(std::exchange(o._h, {})) {}
  StepList& operator=(StepList&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  StepList(const StepList&) = delete;
  StepList& operator=(const StepList&) = delete;
  ~StepList() {
    if (_h) _h.destroy();
  }

  bool Valid() const { return static_cast<bool>(_h); }
  bool Done() const { return !_h || _h.done(); }

  // Awaiting a step list from another one runs it at once (same frame).
  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    _h.promise().Continuation = parent;
    return _h;
  }
  void await_resume() {
    if (_h && _h.promise().Error) std::rethrow_exception(_h.promise().Error);
  }

  /// Hands the coroutine over (used by the scheduler).
  std::coroutine_handle<promise_type> Release() { return std::exchange(_h, {}); }

 private:
  std::coroutine_handle<promise_type> _h;
};

/// Identifies a running step list, to stop it. Reads as not running once it has ended.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(uint64_t id) : _id(id) {}
  uint64_t Id() const { return _id; }
  bool Running() const;
  explicit operator bool() const { return Running(); }

 private:
  uint64_t _id = 0;
};

struct WaitForSeconds {
  float Seconds;
  explicit WaitForSeconds(float s) : Seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float Seconds;
  explicit WaitForSecondsRealtime(float s) : Seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

/// Waits until the condition holds. Tested at once (true: the step goes on in the same
/// frame) and then once per frame.
struct WaitUntil {
  std::function<bool()> Condition;
  explicit WaitUntil(std::function<bool()> c) : Condition(std::move(c)) {}
  bool await_ready() const { return Condition(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

}  // namespace pb
