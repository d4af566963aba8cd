#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace pb {

namespace detail {
struct ListenerBase {
  bool Alive = true;
};
/// Logs an exception that escaped a listener; the dispatch goes on with the others.
void LogListenerException(std::exception_ptr error, const char* where);
}  // namespace detail

/// Keeps one listener subscribed while it lives. Reset it (or let it go) to unsubscribe.
/// Safe to outlive the event it came from.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::ListenerBase> listener) : _listener(std::move(listener)) {}
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _listener = std::move(other._listener);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto l = _listener.lock()) l->Alive = false;
    _listener.reset();
  }
  bool Active() const {
    auto l = _listener.lock();
    return l && l->Alive;
  }

 private:
  std::weak_ptr<detail::ListenerBase> _listener;
};

/// A multicast event raised synchronously. Listeners may subscribe or unsubscribe while it
/// is being raised: a listener removed during a raise is not called afterwards, one added
/// during a raise is first called on the next raise. A listener that throws is logged and
/// the others still run.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : _listeners(std::make_shared<ListenerList>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto l = std::make_shared<Listener>();
    l->Fn = std::move(handler);
    Compact();
    _listeners->Items.push_back(l);
    return Subscription(l);
  }

  void Raise(Args... args) const {
    // The list itself is walked: listeners added meanwhile sit past `count`, and removed
    // ones are only marked, as nothing is erased while a raise is under way. The local
    // references keep the list and the running listener alive whatever a listener does.
    std::shared_ptr<ListenerList> listeners = _listeners;
    const size_t count = listeners->Items.size();
    ++listeners->Raising;
    for (size_t i = 0; i < count; ++i) {
      std::shared_ptr<Listener> l = listeners->Items[i];
      if (!l->Alive) continue;
      try {
        l->Fn(args...);
      } catch (...) {
        detail::LogListenerException(std::current_exception(), "event listener");
      }
    }
    --listeners->Raising;
  }

  int ListenerCount() const {
    int n = 0;
    for (auto& l : _listeners->Items) n += l->Alive ? 1 : 0;
    return n;
  }

  /// Drops every listener (their subscriptions read as inactive).
  void Clear() {
    for (auto& l : _listeners->Items) l->Alive = false;
    if (_listeners->Raising == 0) _listeners->Items.clear();
  }

 private:
  struct Listener : detail::ListenerBase {
    Handler Fn;
  };

  struct ListenerList {
    std::vector<std::shared_ptr<Listener>> Items;
    int Raising = 0;  // raises under way (a listener may raise the event again)
  };

  void Compact() {
    if (_listeners->Raising > 0) return;
    std::erase_if(_listeners->Items, [](const std::shared_ptr<Listener>& l) { return !l->Alive; });
  }

  std::shared_ptr<ListenerList> _listeners;
};

}  // namespace pb
