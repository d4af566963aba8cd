#pragma once

// Event lists: listeners assigned in content rather than in code. A binding names a target
// object of the same scene, a component type on it (or "GameObject"), a bindable method
// (see Fields::Method) and optional constant arguments:
//
//   "OnWin": [ {"target": "hud", "component": "ScreenSpaceUI", "method": "OnWin"},
//              {"target": "music", "component": "GameObject", "method": "SetActive", "args": [false]} ]
//
// Invoking runs the content bindings in order, then the listeners added in code. A listener
// that throws is logged; the others still run.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ContentRefs.h"

namespace pb {

struct EventBinding {
  // Out of line, where the JSON type is complete (`Args` holds JSON values).
  EventBinding();
  ~EventBinding();
  EventBinding(const EventBinding&);
  EventBinding(EventBinding&&) noexcept;
  EventBinding& operator=(const EventBinding&);
  EventBinding& operator=(EventBinding&&) noexcept;

  Handle<GameObject> Target;
  std::string TargetId;
  std::string Component;
  std::string Method;
  std::vector<Json> Args;
};

class EventListBase {
 public:
  std::vector<EventBinding> Bindings;
  std::string Source;  ///< file the bindings came from, for messages

 protected:
  void InvokeBindings(const std::vector<std::any>& args) const;
};

template <class... Args>
class EventList : public EventListBase {
 public:
  int AddListener(std::function<void(Args...)> fn) {
    int id = _nextId++;
    _listeners[id] = std::make_shared<std::function<void(Args...)>>(std::move(fn));
    return id;
  }
  void RemoveListener(int id) { _listeners.erase(id); }
  void RemoveAllListeners() { _listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(Bindings.size() + _listeners.size()); }

  void Invoke(Args... args) const {
    if (!Bindings.empty()) InvokeBindings(std::vector<std::any>{ToAny(args)...});
    // Stepped through by id, so listeners may come and go meanwhile: removed ones are not
    // called, ones added during the call wait for the next. The local reference keeps a
    // listener that removes itself alive until it returns.
    const int end = _nextId;
    int id = 0;
    for (auto it = _listeners.begin(); it != _listeners.end() && it->first < end;
         it = _listeners.upper_bound(id)) {
      id = it->first;
      std::shared_ptr<std::function<void(Args...)>> fn = it->second;
      try {
        (*fn)(args...);
      } catch (...) {
        detail::LogListenerException(std::current_exception(), "event list listener");
      }
    }
  }

 private:
  template <class A>
  static std::any ToAny(A& a) {
    if constexpr (std::is_class_v<std::decay_t<A>> && !std::is_copy_constructible_v<std::decay_t<A>>) {
      return std::any(&a);
    } else if constexpr (std::is_base_of_v<Object, std::decay_t<A>>) {
      return std::any(&a);
    } else {
      return std::any(a);
    }
  }

  std::map<int, std::shared_ptr<std::function<void(Args...)>>> _listeners;
  int _nextId = 1;
};

namespace detail {
void ReadEventBindings(const Json& j, EventListBase& list, ReadContext& ctx);
void WriteEventBindings(const EventListBase& list, Json& out, WriteContext& ctx);
}  // namespace detail

template <class... Args>
struct Codec<EventList<Args...>> {
  static void Read(const Json& j, EventList<Args...>& v, ReadContext& ctx) {
    detail::ReadEventBindings(j, v, ctx);
  }
  static void Write(const EventList<Args...>& v, Json& out, WriteContext& ctx) {
    detail::WriteEventBindings(v, out, ctx);
  }
};

}  // namespace pb
