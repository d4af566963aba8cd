/*
 * Runs, reads and writes the listeners that content attaches to an event list. Reading fills the
 * bindings from JSON and leaves turning each target id into an object to a deferred step. Invoking
 * walks the bindings in order and either switches the target object on or off or calls a component
 * method found by name. A binding that cannot run is logged and the next one is tried.
 */
#include "platform/core/EventList.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace pb {

EventBinding::EventBinding() = default;
EventBinding::~EventBinding() = default;
EventBinding::EventBinding(const EventBinding&) = default;
EventBinding::EventBinding(EventBinding&&) noexcept = default;
EventBinding& EventBinding::operator=(const EventBinding&) = default;
EventBinding& EventBinding::operator=(EventBinding&&) noexcept = default;

void EventListBase::InvokeBindings(const std::vector<std::any>& args) const {
  for (const auto& b : Bindings) {
    GameObject* target = b.Target.Get();
    if (!target) {
      Log::Warning("An event listener bound to \"" + b.TargetId + "\" (" + b.Component + "." + b.Method +
                   ") was skipped: its object no longer exists.");
      continue;
    }
    ReadContext ctx(Source);
    try {
      if (b.Component == "GameObject") {
        // A constant argument from content wins over the event's own: with args [false] the target
        // is switched off even when the event carries true.
        if (b.Method == "SetActive" && b.Args.size() == 1 && b.Args[0].is_boolean()) {
          target->SetActive(b.Args[0].get<bool>());
        } else if (b.Method == "SetActive" && args.size() == 1 && args[0].type() == typeid(bool)) {
          target->SetActive(std::any_cast<bool>(args[0]));
        } else {
          Log::Error(Source + ": unsupported GameObject method \"" + b.Method + "\" in an event binding.");
        }
        continue;
      }
      Component* c = target->GetComponentByTypeName(b.Component);
      if (!c) {
        Log::Error(Source + ": object \"" + target->GetName() + "\" has no component \"" + b.Component +
                   "\" for an event binding.");
        continue;
      }
      const MethodInfo* m = ComponentRegistry::FindMethod(*c, b.Method);
      if (!m) {
        Log::Error(Source + ": component \"" + b.Component + "\" has no bindable method \"" + b.Method +
                   "\".");
        continue;
      }
      m->Invoke(c, b.Args, args, ctx);
    } catch (...) {
      // Caught inside the loop, so a binding that throws does not stop the later ones.
      detail::LogListenerException(std::current_exception(), "event list listener");
    }
  }
}

namespace detail {

void ReadEventBindings(const Json& j, EventListBase& list, ReadContext& ctx) {
  // Checked before the clear below, so a value of the wrong type leaves the existing bindings as
  // they were.
  if (!j.is_array()) {
    ReportType(ctx, "an array of event bindings", j);
    return;
  }
  list.Bindings.clear();
  list.Source = ctx.File();
  list.Bindings.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    ctx.Push("[" + std::to_string(i) + "]");
    if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("method") ||
        !e["method"].is_string()) {
      ctx.Report("an event binding needs \"target\" and \"method\"");
      ctx.Pop();
      continue;
    }
    EventBinding b;
    b.TargetId = e["target"].get<std::string>();
    b.Component = e.value("component", std::string("GameObject"));
    b.Method = e["method"].get<std::string>();
    if (e.contains("args")) {
      if (e["args"].is_array())
        b.Args = e["args"].get<std::vector<Json>>();
      else
        ctx.Report("\"args\" must be an array");
    }
    list.Bindings.push_back(std::move(b));
    // Taken from the list, not from `i`, because rejected entries leave no gap: if entry 1 of
    // three is bad, entry 2 is stored at index 1.
    size_t index = list.Bindings.size() - 1;
    std::string where = ctx.Where();
    // `where` is copied because the path is popped before this runs. `list` and `ctx` are held by
    // reference, so both must still exist then, with the bindings in the same places.
    ctx.Defer([&list, index, where, &ctx] {
      auto& binding = list.Bindings[index];
      GameObject* o = ctx.ResolveObject(binding.TargetId);
      if (!o) {
        ctx.Push(where);
        ctx.Report("event binding to unknown object \"" + binding.TargetId + "\"");
        ctx.Pop();
        return;
      }
      binding.Target = o;
    });
    ctx.Pop();
  }
}

void WriteEventBindings(const EventListBase& list, Json& out, WriteContext& ctx) {
  Json a = Json::array();
  for (auto& b : list.Bindings) {
    Json e;
    // Without a live target the id read from content is written back, so an unresolved binding
    // keeps its reference.
    std::string id = b.Target ? ctx.IdOf(b.Target.Get()) : b.TargetId;
    e["target"] = id;
    e["component"] = b.Component;
    e["method"] = b.Method;
    if (!b.Args.empty()) e["args"] = b.Args;
    a.push_back(std::move(e));
  }
  out = std::move(a);
}

}  // namespace detail
}  // namespace pb
