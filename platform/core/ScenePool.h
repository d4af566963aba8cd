#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"

namespace pb {

/// A pool of scene objects (usually a component on each pooled object). It holds handles, not
/// pointers: an item the scene destroyed meanwhile (its level unloaded with the item out, or
/// lying idle) is dropped unseen by `Get`, `Release`, `Clear` and the destructor, never
/// handed to a callback. `Release` takes an item back, or destroys it through `onDestroy`
/// when `MaxSize` idle items are kept; releasing an idle item again is an error.
template <class T>
class ScenePool {
 public:
  ScenePool(std::function<T*()> create, std::function<void(T&)> onGet = {},
            std::function<void(T&)> onRelease = {}, std::function<void(T&)> onDestroy = {},
            int defaultCapacity = 10, int maxSize = 10000)
      : _create(std::move(create)),
        _onGet(std::move(onGet)),
        _onRelease(std::move(onRelease)),
        _onDestroy(std::move(onDestroy)),
        _maxSize(maxSize) {
    if (maxSize <= 0) throw ArgumentError("The pool's maximum size must be above 0.");
    _idle.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
  }
  ScenePool(const ScenePool&) = delete;
  ScenePool& operator=(const ScenePool&) = delete;
  ~ScenePool() { Clear(); }

  /// Makes up to `count` items ahead of need and keeps them idle.
  void Prewarm(int count) {
    for (int i = 0; i < count && static_cast<int>(_idle.size()) < _maxSize; ++i) {
      T* item = _create();
      if (!item) continue;
      if (_onRelease) _onRelease(*item);
      _idle.emplace_back(item);
    }
  }

  /// An idle item, or a new one; null only when `create` gave none.
  T* Get() {
    T* item = nullptr;
    while (!item && !_idle.empty()) {
      item = _idle.back().Get();
      _idle.pop_back();
    }
    if (!item) item = _create();
    if (item && _onGet) _onGet(*item);
    return item;
  }

  /// Takes an item back; null is let go (a caller holding an item across frames holds a
  /// handle, which reads as null once the scene destroyed the item).
  void Release(T* item) {
    if (!item) return;
    Prune();
    Handle<T> h(item);
    if (std::find(_idle.begin(), _idle.end(), h) != _idle.end())
      throw InvalidOperationError("Trying to release an object that has already been released to the pool.");
    if (_onRelease) _onRelease(*item);
    if (static_cast<int>(_idle.size()) < _maxSize)
      _idle.push_back(h);
    else if (_onDestroy)
      _onDestroy(*item);
  }

  /// Destroys the idle items that still exist.
  void Clear() {
    std::vector<Handle<T>> idle;
    idle.swap(_idle);
    for (auto& h : idle)
      if (T* item = h.Get(); item && _onDestroy) _onDestroy(*item);
  }

  /// Idle items that still exist.
  int CountInactive() const {
    return static_cast<int>(
        std::count_if(_idle.begin(), _idle.end(), [](const Handle<T>& h) { return !h.IsNone(); }));
  }

 private:
  void Prune() {
    std::erase_if(_idle, [](const Handle<T>& h) { return h.IsNone(); });
  }

  std::function<T*()> _create;
  std::function<void(T&)> _onGet, _onRelease, _onDestroy;
  int _maxSize;
  std::vector<Handle<T>> _idle;
};

}  // namespace pb
