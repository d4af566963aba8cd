#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace pb {

namespace detail {
template <class T, class R>
StepList RelaySteps(Task<T> task, std::function<R(const Task<T>&)> finish, TaskSource<R> source) {
  // A named awaiter: g++ 12 destroys lambda captures inside a temporary co_await operand twice.
  WaitUntil completed([task] { return task.IsDone(); });
  co_await completed;
  try {
    if constexpr (std::is_void_v<R>) {
      finish(task);
      source.SetResult();
    } else {
      source.SetResult(finish(task));
    }
  } catch (...) {
    source.SetError(std::current_exception());
  }
}
}  // namespace detail

/// Runs `finish` on the main thread once `task` has completed (possibly on another thread),
/// and completes the returned task with what `finish` returns or raises. Service state and
/// events are touched only there, so listeners always run on the main thread. A task already
/// complete is finished at once.
template <class R, class T>
Task<R> ContinueOnMainThread(Task<T> task, std::function<R(const Task<T>&)> finish) {
  TaskSource<R> source;
  Task<R> result = source.GetTask();
  if (task.IsDone()) {
    try {
      if constexpr (std::is_void_v<R>) {
        finish(task);
        source.SetResult();
      } else {
        source.SetResult(finish(task));
      }
    } catch (...) {
      source.SetError(std::current_exception());
    }
  } else if (Engine::HasCurrent()) {
    Engine::Current().StartCoroutine(detail::RelaySteps<T, R>(std::move(task), std::move(finish), source));
  } else {
    source.SetError("A service call needs the running engine to complete.");
  }
  return result;
}

}  // namespace pb
