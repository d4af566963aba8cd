#pragma once

// Awaited tasks: the result of an outside service call (sign-in, a cloud function, an
// image load). The service completes it, possibly from another thread; the frame loop
// tests it, so an awaiting step list resumes on the main thread.
//
//   pb::TaskSource<Json> source;
//   pb::Task<Json> task = source.GetTask();
//   ... later, anywhere: source.SetResult(json) or source.SetError("Could not connect.")
//   Json j = co_await task;   // inside a step list; an error is raised as TaskError

#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/StepList.h"

namespace pb {

/// The failure of an awaited task, with the service's message and an optional kind.
class TaskError : public std::runtime_error {
 public:
  explicit TaskError(const std::string& message, int kind = 0) : std::runtime_error(message), _kind(kind) {}
  int Kind() const { return _kind; }

 private:
  int _kind;
};

namespace detail {
template <class T>
struct TaskState {
  std::mutex Mutex;
  bool Done = false;
  std::optional<T> Value;
  std::exception_ptr Error;
};
template <>
struct TaskState<void> {
  std::mutex Mutex;
  bool Done = false;
  std::exception_ptr Error;
};
}  // namespace detail

template <class T>
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : _state(std::move(s)) {}

  bool Valid() const { return static_cast<bool>(_state); }
  bool IsDone() const {
    if (!_state) return false;
    std::lock_guard lock(_state->Mutex);
    return _state->Done;
  }
  bool IsFaulted() const {
    if (!_state) return false;
    std::lock_guard lock(_state->Mutex);
    return _state->Done && _state->Error;
  }
  /// The result; raises the task's error. Only valid once done.
  decltype(auto) Result() const {
    std::lock_guard lock(_state->Mutex);
    if (!_state->Done) throw std::logic_error("The task has not completed yet.");
    if (_state->Error) std::rethrow_exception(_state->Error);
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->Value);
  }
  std::string ErrorMessage() const {
    if (!_state) return {};
    std::lock_guard lock(_state->Mutex);
    if (!_state->Error) return {};
    try {
      std::rethrow_exception(_state->Error);
    } catch (const std::exception& e) {
      return e.what();
    } catch (...) {
      return "unknown error";
    }
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> h) const {
    auto state = _state;
    detail::SetWait(detail::CurrentEntry(), h, detail::WaitKind::Until, 0, [state] {
      std::lock_guard lock(state->Mutex);
      return state->Done;
    });
  }
  auto await_resume() const {
    if constexpr (std::is_void_v<T>) {
      Result();
    } else {
      return T(Result());
    }
  }

 private:
  std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T>
class TaskSource {
 public:
  TaskSource() : _state(std::make_shared<detail::TaskState<T>>()) {}
  Task<T> GetTask() const { return Task<T>(_state); }

  template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
  void SetResult(U value) {
    std::lock_guard lock(_state->Mutex);
    if (_state->Done) return;
    _state->Value = std::move(value);
    _state->Done = true;
  }
  template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
  void SetResult() {
    std::lock_guard lock(_state->Mutex);
    if (_state->Done) return;
    _state->Done = true;
  }
  void SetError(std::exception_ptr error) {
    std::lock_guard lock(_state->Mutex);
    if (_state->Done) return;
    _state->Error = std::move(error);
    _state->Done = true;
  }
  void SetError(const std::string& message, int kind = 0) {
    SetError(std::make_exception_ptr(TaskError(message, kind)));
  }

 private:
  std::shared_ptr<detail::TaskState<T>> _state;
};

/// A task that is already complete.
template <class T>
Task<T> CompletedTask(T value) {
  TaskSource<T> s;
  s.SetResult(std::move(value));
  return s.GetTask();
}
inline Task<void> CompletedTask() {
  TaskSource<void> s;
  s.SetResult();
  return s.GetTask();
}
template <class T>
Task<T> FailedTask(const std::string& message, int kind = 0) {
  TaskSource<T> s;
  s.SetError(message, kind);
  return s.GetTask();
}

}  // namespace pb
