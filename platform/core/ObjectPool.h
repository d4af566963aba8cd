#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Errors.h"

namespace pb {

/// A pool of reusable items (typically pointers to pooled game objects).
/// `Get` hands out a released item or creates one; `Release` takes it back, or destroys
/// it when the pool already holds `MaxSize` items. Releasing an item twice is an error.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> create, std::function<void(T&)> onGet = {},
             std::function<void(T&)> onRelease = {}, std::function<void(T&)> onDestroy = {},
             int defaultCapacity = 10, int maxSize = 10000)
      : _create(std::move(create)),
        _onGet(std::move(onGet)),
        _onRelease(std::move(onRelease)),
        _onDestroy(std::move(onDestroy)),
        _maxSize(maxSize) {
    if (maxSize <= 0) throw ArgumentError("The pool's maximum size must be above 0.");
    _free.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() { Clear(); }

  /// Creates `count` items up front and keeps them released.
  void Prewarm(int count) {
    for (int i = 0; i < count && static_cast<int>(_free.size()) < _maxSize; ++i) {
      T item = _create();
      ++_countAll;
      if (_onRelease) _onRelease(item);
      _free.push_back(std::move(item));
    }
  }

  T Get() {
    T item;
    if (_free.empty()) {
      item = _create();
      ++_countAll;
    } else {
      item = std::move(_free.back());
      _free.pop_back();
    }
    if (_onGet) _onGet(item);
    return item;
  }

  void Release(T item) {
    if (std::find(_free.begin(), _free.end(), item) != _free.end())
      throw InvalidOperationError("Trying to release an object that has already been released to the pool.");
    if (_onRelease) _onRelease(item);
    if (static_cast<int>(_free.size()) < _maxSize) {
      _free.push_back(std::move(item));
    } else {
      --_countAll;
      if (_onDestroy) _onDestroy(item);
    }
  }

  void Clear() {
    for (auto& item : _free)
      if (_onDestroy) _onDestroy(item);
    _countAll -= static_cast<int>(_free.size());
    _free.clear();
  }

  int CountAll() const { return _countAll; }
  int CountInactive() const { return static_cast<int>(_free.size()); }
  int CountActive() const { return _countAll - CountInactive(); }

 private:
  std::function<T()> _create;
  std::function<void(T&)> _onGet, _onRelease, _onDestroy;
  int _maxSize;
  int _countAll = 0;
  std::vector<T> _free;
};

}  // namespace pb
