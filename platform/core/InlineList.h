#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace pb {

/// An ordered list, as a vector, that holds its first `N` items inside itself: most
/// objects have one child or one component or none, and so need no heap block for the list.
/// Growing past `N` moves the items to the heap (references into the list then go stale,
/// as with a vector); the list never moves back.
template <class T, std::size_t N = 1>
class InlineList {
  static_assert(N > 0);
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  InlineList() noexcept : _data(Inline()) {}
  ~InlineList() {
    clear();
    if (!IsInline()) Release(_data);
  }
  InlineList(const InlineList&) = delete;
  InlineList& operator=(const InlineList&) = delete;

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T* begin() { return _data; }
  T* end() { return _data + _size; }
  const T* begin() const { return _data; }
  const T* end() const { return _data + _size; }
  T& operator[](std::size_t i) { return _data[i]; }
  const T& operator[](std::size_t i) const { return _data[i]; }
  const T& at(std::size_t i) const {
    if (i >= _size) throw std::out_of_range("InlineList index out of range");
    return _data[i];
  }
  T& back() { return _data[_size - 1]; }
  const T& back() const { return _data[_size - 1]; }

  void push_back(T&& item) {
    if (_size == _capacity) Grow();
    std::construct_at(_data + _size, std::move(item));
    ++_size;
  }
  void pop_back() {
    --_size;
    std::destroy_at(_data + _size);
  }
  /// Removes the item at `index`, keeping the order of the others.
  void erase(std::size_t index) {
    for (std::size_t i = index; i + 1 < _size; ++i) _data[i] = std::move(_data[i + 1]);
    pop_back();
  }
  /// Destroys the items front to back, then empties the list.
  void clear() {
    for (std::size_t i = 0; i < _size; ++i) std::destroy_at(_data + i);
    _size = 0;
  }

 private:
  T* Inline() { return std::launder(reinterpret_cast<T*>(_inline)); }
  bool IsInline() const { return static_cast<const void*>(_data) == static_cast<const void*>(_inline); }
  static void Release(T* items) { ::operator delete(static_cast<void*>(items)); }

  void Grow() {
    const uint32_t capacity = _capacity < 4 ? 4 : _capacity * 2;
    T* items = static_cast<T*>(::operator new(sizeof(T) * capacity));
    for (uint32_t i = 0; i < _size; ++i) {
      std::construct_at(items + i, std::move(_data[i]));
      std::destroy_at(_data + i);
    }
    if (!IsInline()) Release(_data);
    _data = items;
    _capacity = capacity;
  }

  T* _data;
  uint32_t _size = 0;
  uint32_t _capacity = N;
  alignas(T) unsigned char _inline[sizeof(T) * N];
};

}  // namespace pb
