/*
 * Runs an animator controller as a state machine driven by Advance. Each pass moves the clip time,
 * calls the events it crossed, updates the state's behaviours and then looks for a transition.
 * Parameters and behaviours are per-animator copies built lazily from the shared controller, so
 * entry points call Build or EnsureEntered first. Events and behaviours may switch state from
 * inside a pass; Enter bumps _switches, and callers compare it with a saved value to drop work
 * that belongs to the state just left.
 */
#include "platform/presentation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/presentation/AnimatorSystem.h"

namespace pb {

PB_REGISTER_COMPONENT(Animator);

namespace {
const char* ParameterKind(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "integer";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
// A clip that passed many loops in one frame (a long pause) fires each event at most this
// many times.
constexpr int kMaxLoopsPerFrame = 8;
}  // namespace

void Animator::OnEnable() {
  Engine::Current().GetSystem<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  // The playback state is kept, so enabling again resumes at the same clip time.
  if (auto* s = Engine::Current().FindSystem<AnimatorSystem>()) s->Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  Controller = std::move(controller);
  // Forgetting the built controller forces a rebuild even when the same one is set again. The
  // clearing below matters for a null controller, where Build returns at once.
  _built.reset();
  _values.clear();
  _behaviours.clear();
  _state = nullptr;
  _entered = false;
  Build();
}

// Compares pointers, so assigning the public Controller field directly is also noticed at the next
// call. _built shares ownership, which keeps _state and the keys of _behaviours, both pointers
// into its States, valid.
void Animator::Build() {
  if (_built == Controller) return;
  _built = Controller;
  _values.clear();
  _behaviours.clear();
  _state = nullptr;
  _entered = false;
  if (!Controller) return;
  for (auto& p : Controller->Parameters) {
    Value v{p.Type};
    // Integers are held as floats, exact up to 2^24 in magnitude. A trigger starts clear whatever
    // its DefaultBool says.
    v.Number = p.Type == AnimatorParameterType::Int ? static_cast<float>(p.DefaultInt) : p.DefaultFloat;
    v.Flag = p.Type == AnimatorParameterType::Bool && p.DefaultBool;
    _values[p.Name] = v;
  }
  for (auto& s : Controller->States)
    for (auto& name : s.Behaviours) {
      auto b = StateBehaviourRegistry::Create(name);
      if (!b) {
        Log::Error("The animator of \"" + GetName() + "\" has no state behaviour type \"" + name +
                   "\" (state \"" + s.Name + "\").");
        continue;
      }
      _behaviours[&s].push_back(std::move(b));
    }
}

// Builds first, so parameters can be set before the first update. A name that exists with another
// type counts as missing.
Animator::Value* Animator::Parameter(const std::string& name, AnimatorParameterType type, bool) {
  Build();
  auto it = _values.find(name);
  if (it == _values.end() || it->second.Type != type) {
    Log::Warning("The animator of \"" + GetName() + "\" has no " + ParameterKind(type) + " parameter \"" +
                 name + "\".");
    return nullptr;
  }
  return &it->second;
}

// Being const, this lookup neither builds nor logs; the getters turn its null into false or 0.
const Animator::Value* Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
  auto it = _values.find(name);
  if (it == _values.end() || it->second.Type != type) return nullptr;
  return &it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (auto v = Parameter(name, AnimatorParameterType::Bool, true)) v->Flag = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (auto v = Parameter(name, AnimatorParameterType::Int, true)) v->Number = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
  if (auto v = Parameter(name, AnimatorParameterType::Float, true)) v->Number = value;
}
void Animator::SetTrigger(const std::string& name) {
  if (auto v = Parameter(name, AnimatorParameterType::Trigger, true)) v->Flag = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto v = Parameter(name, AnimatorParameterType::Trigger, true)) v->Flag = false;
}
bool Animator::GetBool(const std::string& name) const {
  auto v = Parameter(name, AnimatorParameterType::Bool);
  return v && v->Flag;
}
int Animator::GetInteger(const std::string& name) const {
  auto v = Parameter(name, AnimatorParameterType::Int);
  return v ? static_cast<int>(v->Number) : 0;
}
float Animator::GetFloat(const std::string& name) const {
  auto v = Parameter(name, AnimatorParameterType::Float);
  return v ? v->Number : 0;
}

AnimatorStateInfo Animator::Info() const {
  AnimatorStateInfo info;
  if (!_state) return info;
  info.Name = _state->Name;
  info.Tag = _state->Tag;
  info.Length = _state->Length;
  info.Loop = _state->Loop;
  // Time 3 in a clip of length 2 gives 1.5. A clip without length counts as played once, so an
  // exit time of 1 is met at once.
  info.NormalizedTime = _state->Length > 0 ? _time / _state->Length : 1;
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() {
  EnsureEntered();
  return Info();
}

void Animator::EnsureEntered() {
  Build();
  if (_entered || !Controller) return;
  // Set before Enter, so a callback that asks for the current state does not enter the default
  // state again.
  _entered = true;
  Enter(Controller->Default(), 0);
}

// Runs exit callbacks on the old state, then enter callbacks on the new one. If a callback causes
// another Enter, the counter no longer equals mine and this outer call stops, leaving the inner
// switch in force.
void Animator::Enter(const AnimatorState* state, float normalizedTime) {
  ++_switches;
  uint64_t mine = _switches;
  if (_state) {
    auto info = Info();
    for (auto& b : _behaviours[_state]) {
      b->OnStateExit(*this, info);
      if (_switches != mine) return;  // an exit callback switched state itself
    }
  }
  // State and time change before the enter callbacks, so those see the new state through the
  // animator.
  _state = state;
  _time = state ? normalizedTime * state->Length : 0;
  _fresh = true;
  if (!_state) return;
  auto info = Info();
  for (auto& b : _behaviours[_state]) {
    b->OnStateEnter(*this, info);
    if (_switches != mine) return;
  }
}

void Animator::Play(const std::string& state, float normalizedTime) {
  EnsureEntered();
  const AnimatorState* s = Controller ? Controller->FindState(state) : nullptr;
  if (!s) throw ArgumentError("The animator of \"" + GetName() + "\" has no state \"" + state + "\".");
  Enter(s, normalizedTime);
}

void Animator::CallEvent(const AnimationEvent& e) {
  bool answered = false;
  // Handles are collected first because an invoked method may add or destroy components while the
  // loop runs.
  std::vector<Handle<Component>> targets;
  for (auto& c : GetGameObject().GetComponentList()) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || !c->GetEnabled()) continue;
    const MethodInfo* m = ComponentRegistry::FindMethod(*c, e.Function);
    if (!m) continue;
    // Counted before the call, so a receiver that throws is logged as an exception and not as
    // missing. Disabled components do not count.
    answered = true;
    ReadContext ctx("animation event " + e.Function + " of " + GetName());
    try {
      m->Invoke(c, e.Args, {}, ctx);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "animation event");
    }
  }
  if (!answered)
    Log::Warning("The animation event \"" + e.Function + "\" of \"" + GetName() + "\" has no receiver.");
}

// Fires events in the half-open span (from, to], so one lying exactly on a frame boundary fires
// once. With a looping clip of length 2 and an event at 0.5, moving from 1.9 to 2.6 covers loops 0
// and 1 and fires at 2.5.
void Animator::FireEvents(float from, float to) {
  if (!_state || _state->Events.empty() || to <= from) return;
  std::vector<const AnimationEvent*> events;
  for (auto& e : _state->Events) events.push_back(&e);
  // Stable, so events with equal times keep their order in the content.
  std::stable_sort(events.begin(), events.end(), [](auto* a, auto* b) { return a->Time < b->Time; });
  const float length = _state->Length;
  const uint64_t mine = _switches;
  int first = 0, last = 0;
  if (_state->Loop && length > 0) {
    first = static_cast<int>(std::floor(std::max(from, 0.0f) / length));
    last = static_cast<int>(std::floor(to / length));
    // Keeps the latest loops: going from 0 to 20.5 with length 1 starts at loop 13, not 0.
    first = std::max(first, last - kMaxLoopsPerFrame + 1);
  }
  for (int loop = first; loop <= last; ++loop)
    for (auto* e : events) {
      float at = static_cast<float>(loop) * length + e->Time;
      // An event past the clip's end would otherwise fire during the following loop.
      if (e->Time > length) continue;
      if (at > from && at <= to) {
        CallEvent(*e);
        if (_switches != mine || !_state) return;  // the event switched state
      }
    }
}

// All conditions must hold, so a transition with neither conditions nor exit time holds at once.
// An unknown parameter fails the transition, even for IfNot.
bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.HasExitTime && Info().NormalizedTime < t.ExitTime) return false;
  for (auto& c : t.Conditions) {
    auto it = _values.find(c.Parameter);
    if (it == _values.end()) return false;
    const Value& v = it->second;
    bool ok = false;
    switch (c.Mode) {
      case AnimatorConditionMode::If:
        ok = v.Flag;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.Flag;
        break;
      case AnimatorConditionMode::Greater:
        ok = v.Number > c.Threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v.Number < c.Threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v.Number == c.Threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v.Number != c.Threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// The first transition that holds wins, in list order, and any-state ones go first. One with an
// unknown target is skipped without using up its triggers.
void Animator::TakeTransitions() {
  auto consider = [this](const std::vector<AnimatorTransition>& list) {
    for (auto& t : list) {
      if (!Holds(t)) continue;
      const AnimatorState* next = Controller->FindState(t.To);
      if (!next) {
        Log::Error("The animator of \"" + GetName() + "\" has a transition to the unknown state \"" + t.To +
                   "\".");
        continue;
      }
      // A trigger is used up by the transition that reads it.
      for (auto& c : t.Conditions) {
        auto it = _values.find(c.Parameter);
        if (it != _values.end() && it->second.Type == AnimatorParameterType::Trigger) it->second.Flag = false;
      }
      // Triggers are cleared before this call, so one set again by a callback stays set for a
      // later pass.
      Enter(next, 0);
      return true;
    }
    return false;
  };
  if (!consider(Controller->AnyStateTransitions) && _state) consider(_state->Transitions);
}

void Animator::Advance(float seconds) {
  EnsureEntered();
  if (!_state) return;
  // A negative product is held at 0, so time never runs backwards.
  float step = std::max(0.0f, seconds * Speed * _state->Speed);
  // Starting just below zero lets an event at time 0 satisfy the strict lower bound in FireEvents.
  float from = _fresh ? -1e-6f : _time;
  _fresh = false;
  _time += step;
  uint64_t mine = _switches;
  // Time keeps growing past the end of a clip that does not loop, but the span is capped there;
  // once from reaches Length, nothing more fires.
  FireEvents(from, _state->Loop ? _time : std::min(_time, _state->Length));
  // SetController clears _state without touching the counter, hence both tests.
  if (_switches != mine || !_state) return;
  auto info = Info();
  for (auto& b : _behaviours[_state]) {
    b->OnStateUpdate(*this, info);
    if (_switches != mine) return;
  }
  TakeTransitions();
}

}  // namespace pb
