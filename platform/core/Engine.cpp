/*
 * Runs the frame loop and the lifecycle of objects and components. Step advances the clocks,
 * delivers Start, runs fixed steps, updates, hooks and coroutines in a set order, then carries out
 * the destructions requested meanwhile. Callbacks can create, disable or destroy things at nearly
 * any point, so removed components leave empty slots, handles are rechecked after calls, and
 * destruction waits in a queue for Sweep. One engine exists at a time, reached through a global
 * pointer that the static clocks at the end use.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"

namespace pb {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : _options(options) {
  if (g_current) throw InvalidOperationError("Cannot start an engine while another one is running.");
  // Set before the scheduler and scene manager are built, so code they run can already reach
  // Current.
  g_current = this;
  // A step of 0 would keep the fixed loop in Step from ever using up its time.
  _fixedDelta = options.FixedDeltaTime > 0 ? options.FixedDeltaTime : 0.02f;
  _targetFrameRate = options.TargetFrameRate > 0 ? options.TargetFrameRate : 60;
  Random::InitState(options.RandomSeed);
  if (options.UsePreferences) Preferences::Open(DataDirectory::Get() / "preferences.json");
  _scheduler = std::make_unique<CoroutineScheduler>(*this);
  _scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Objects go while the scheduler still exists, because disabling and destroying components stops
  // their coroutines through it.
  _scenes->DestroyAll();
  Sweep();
  _scheduler.reset();
  // Systems go in reverse order of creation: later ones may use earlier ones.
  for (HookList& list : _hooks) {
    // Hook functions can capture systems, so they are dropped before the systems are.
    list.Hooks.clear();
    list.Added.clear();
  }
  while (!_systemOrder.empty()) {
    // This copy keeps the system alive through the erase; the reset below then gives it up when
    // the map no longer lists it.
    auto s = _systemOrder.back();
    _systemOrder.pop_back();
    for (auto it = _systems.begin(); it != _systems.end(); ++it)
      if (it->second == s) {
        _systems.erase(it);
        break;
      }
    s.reset();
  }
  _scenes.reset();
  if (_options.UsePreferences) Preferences::Save();
  // Cleared last, so code run during the teardown can still call Current.
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw InvalidOperationError("No engine is running.");
  return *g_current;
}

bool Engine::HasCurrent() {
  return g_current != nullptr;
}

void Engine::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(seconds > 0)) throw ArgumentError("The fixed delta time must be above 0.");
  _fixedDelta = seconds;
}

void Engine::SetTimeScale(float scale) {
  // 0 is allowed and stops game time, while the unscaled clock runs on.
  if (!(scale >= 0)) throw ArgumentError("The time scale must be 0 or more.");
  _timeScale = scale;
}

void Engine::SetTargetFrameRate(int fps) {
  _targetFrameRate = fps > 0 ? fps : 60;
}

// Logs what a callback throws and carries on, so one failing component doesn't keep the others
// from running.
void Engine::SafeCall(Component* c, const char* what, void (Component::*fn)()) {
  try {
    (c->*fn)();
  } catch (...) {
    detail::LogListenerException(std::current_exception(), what);
  }
}

void Engine::Step(float realDeltaSeconds) {
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  ++_frameCount;
  _unscaledDelta = realDeltaSeconds;
  _unscaledTime += realDeltaSeconds;
  // The cap applies before the scale, and to game time alone. With a maximum of 0.1 and a scale of
  // 2, a frame of 0.5 seconds adds 0.2 to the game time but 0.5 to the unscaled time.
  _delta = std::min(realDeltaSeconds, _options.MaximumDeltaTime) * _timeScale;
  _time += _delta;

  _scenes->BeginFrame();
  RunStarts();

  _accumulator += _delta;
  // Spends the saved-up time in whole steps. With a step of 0.02 and 0.05 saved, two steps run and
  // 0.01 stays for the next frame. The small margin keeps rounding from delaying a step that is
  // due. At scale 0 no step runs, even with time left over.
  while (_timeScale > 0 && _accumulator + 1e-7 >= _fixedDelta) {
    _accumulator -= _fixedDelta;
    _fixedTime += _fixedDelta;
    _inFixed = true;
    ForEachComponent(&Component::FixedUpdate, true);
    RunHooks(FramePhase::FixedStep);
    RunHooks(FramePhase::AfterFixedStep);
    _inFixed = false;
  }

  // Components enabled during the fixed steps get their Start here, before their first Update.
  RunStarts();
  ForEachComponent(&Component::Update, true);
  RunHooks(FramePhase::Update);
  _scheduler->ResumeFrame();
  ForEachComponent(&Component::LateUpdate, true);
  RunHooks(FramePhase::LateUpdate);
  _scheduler->ResumeEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  Sweep();
  _scenes->EndOfFrame();
  // Carries out destructions requested while the scene manager ended the frame, so they don't wait
  // for the next one.
  Sweep();
  // Renumbers the slots, so it has to wait until the loops over the component list are done.
  CompactComponents();
}

void Engine::StepFrames(int frames, float delta) {
  for (int i = 0; i < frames; ++i) Step(delta);
}

void Engine::StepSeconds(float seconds, float delta) {
  // Counts unscaled time, so the time scale doesn't matter. One second at a delta of 0.25 takes
  // four steps; the margin avoids a fifth caused by rounding. The delta must be above 0, or the
  // clock never gets to the end.
  double end = _unscaledTime + seconds - 1e-6;
  while (_unscaledTime < end) Step(delta);
}

void Engine::RunStarts() {
  if (_pendingStart.empty()) return;
  // Swapped with a kept list, so neither gives back its memory; Start calls queue anew.
  std::vector<Handle<Component>> pending;
  pending.swap(_startBatch);
  // Now pending holds the queue, and the queue has the empty kept buffer. A component enabled by a
  // Start below lands there and waits for the next RunStarts.
  pending.swap(_pendingStart);
  for (auto& h : pending) {
    Component* c = h.Get();
    // A component switched off and on before its Start is queued twice; the flag makes the second
    // entry do nothing.
    if (!c || c->_started) continue;
    if (!c->IsActiveAndEnabled()) continue;  // queued again when next enabled
    c->_started = true;
    SafeCall(c, "Start", &Component::Start);
  }
  pending.clear();
  _startBatch.swap(pending);
}

void Engine::ForEachComponent(void (Component::*fn)(), bool requireStarted) {
  const char* what = fn == &Component::Update       ? "Update"
                     : fn == &Component::LateUpdate ? "LateUpdate"
                                                    : "FixedUpdate";
  // The count is taken up front: components added by a callback go behind it and wait for the next
  // pass. Removed ones turn into null slots, so the indices stay good.
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _components[i];
    if (!c || (requireStarted && !c->_started) || !c->IsActiveAndEnabled()) continue;
    SafeCall(c, what, fn);
  }
}

namespace {
template <class HookT>
void InsertByOrder(std::vector<HookT>& hooks, HookT hook) {
  // After every hook of the same order: equal orders run in the order they were added.
  auto at = std::upper_bound(hooks.begin(), hooks.end(), hook.Order,
                             [](int order, const HookT& h) { return order < h.Order; });
  // Orders 0, 10, 20 given another 10 become 0, 10, 10, 20, with the new hook third.
  hooks.insert(at, std::move(hook));
}
}  // namespace

// Ids are shared by the phases, which lets RemoveHook find a hook without being told its phase.
int Engine::AddHook(FramePhase phase, int order, std::function<void()> fn) {
  int id = _nextHookId++;
  HookList& list = _hooks[static_cast<size_t>(phase)];
  Hook hook{id, order, std::move(fn), false};
  // While the phase runs its list stays as it is; the new hook joins when the run ends.
  if (list.Running) {
    list.Added.push_back(std::move(hook));
  } else {
    InsertByOrder(list.Hooks, std::move(hook));
  }
  return id;
}

void Engine::RemoveHook(int id) {
  for (HookList& list : _hooks) {
    // A hook still waiting to join isn't running, so it can be erased at once, even during a run.
    if (std::erase_if(list.Added, [id](const Hook& h) { return h.Id == id; }) > 0) return;
    auto it = std::find_if(list.Hooks.begin(), list.Hooks.end(), [id](const Hook& h) { return h.Id == id; });
    if (it == list.Hooks.end()) continue;
    if (list.Running) {
      // Kept (it may be the one running) but skipped; dropped when the run ends.
      it->Removed = true;
      list.AnyRemoved = true;
    } else {
      list.Hooks.erase(it);
    }
    return;
  }
}

void Engine::RunHooks(FramePhase phase) {
  HookList& list = _hooks[static_cast<size_t>(phase)];
  // A hook that sets off its own phase again gets nothing: a nested run would clear the Running
  // flag and change the list under the outer loop.
  if (list.Running) return;
  list.Running = true;
  for (size_t i = 0; i < list.Hooks.size(); ++i) {
    if (list.Hooks[i].Removed) continue;
    try {
      list.Hooks[i].Fn();
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "system");
    }
  }
  list.Running = false;
  // Removals and additions made during the run take effect here, once no hook function from this
  // list is executing.
  if (list.AnyRemoved) {
    std::erase_if(list.Hooks, [](const Hook& h) { return h.Removed; });
    list.AnyRemoved = false;
  }
  if (!list.Added.empty()) {
    for (Hook& h : list.Added) InsertByOrder(list.Hooks, std::move(h));
    list.Added.clear();
  }
}

// ---- objects ----

GameObject* Engine::CreateGameObject(const std::string& name, GameObject* parent) {
  Scene* scene = parent ? parent->GetScene() : _scenes->GetActiveScene();
  // With neither a parent nor an active scene, the object still needs a scene to own it.
  if (!scene) scene = _scenes->CreateScene("Untitled");
  auto obj = std::make_unique<GameObject>(name, scene);
  GameObject* raw = obj.get();
  GameObject::Link(parent, std::move(obj));
  // Has to follow the link, since being active in the hierarchy depends on the parent.
  raw->UpdateActiveInHierarchy();
  return raw;
}

GameObject* Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
  return SceneReader::InstantiateTemplate(*this, prefab.Path, parent, nullptr, nullptr);
}

GameObject* Engine::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                GameObject* parent) {
  return SceneReader::InstantiateTemplate(*this, prefab.Path, parent, &position, &rotation);
}

GameObject* Engine::Instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, GameObject* parent) {
  return SceneReader::Clone(*this, original, parent, position, rotation);
}

void Engine::RequestDestroy(Object* object, float delay) {
  if (!object || object->_destroyRequested) return;
  if (delay > 0) {
    double at = _time + delay;
    // An object has at most one delayed entry, and the earliest time wins. At time 10, a delay of
    // 5 and then one of 2 give 12; a later delay of 8 changes nothing. The times are game time, so
    // they stand still at scale 0.
    for (auto& d : _delayed)
      if (d.Target.Get() == object) {
        d.At = std::min(d.At, at);
        return;
      }
    _delayed.push_back(DelayedDestroy{Handle<Object>(object), at});
    return;
  }
  // Blocks further requests for this object. The object itself lives until the next Sweep, so
  // pointers to it hold for the rest of the current callback.
  object->_destroyRequested = true;
  _destroyQueue.emplace_back(object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->GetParent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects; \"" + object->GetName() +
                 "\" has a parent.");
    return;
  }
  Scene* from = object->GetScene();
  Scene* to = _scenes->DontDestroyScene();
  if (from == to) return;
  // Takes ownership out of the old scene. When the object isn't among its roots nothing comes
  // back, and the object stays as it was.
  std::unique_ptr<GameObject> moved = from->TakeRoot(object);
  if (!moved) return;
  object->SetSceneRecursive(to);
  to->AddRoot(std::move(moved));
}

GameObject* Engine::Find(const std::string& name) const {
  for (int i = 0; i < _scenes->SceneCount(); ++i) {
    Scene* s = _scenes->GetSceneAt(i);
    for (auto& r : s->_roots) {
      // An inactive root makes its whole subtree inactive, so there is nothing to find below it.
      if (!r || !r->ActiveInHierarchy()) continue;
      if (r->GetName() == name) return r.get();
      if (auto f = r->Find(name); f && f->ActiveInHierarchy()) return f;
    }
  }
  // The scene for kept objects is searched last, so a match in a listed scene comes first.
  if (auto s = _scenes->DontDestroyScene())
    for (auto& r : s->_roots) {
      if (!r) continue;
      if (r->GetName() == name && r->ActiveInHierarchy()) return r.get();
      if (auto f = r->Find(name); f && f->ActiveInHierarchy()) return f;
    }
  return nullptr;
}

void Engine::SetApplicationPaused(bool paused) {
  _paused = paused;
  // As in ForEachComponent, components added by a callback are left out. Those that haven't
  // started yet are told too.
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _components[i];
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      c->OnApplicationPause(paused);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "OnApplicationPause");
    }
  }
}

void Engine::SetApplicationFocus(bool focused) {
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _components[i];
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      c->OnApplicationFocus(focused);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "OnApplicationFocus");
    }
  }
}

// ---- lifecycle ----

void Engine::OnComponentAdded(Component* c) {
  // Remembering the slot lets removal go straight to it without a search.
  c->_engineIndex = _components.size();
  _components.push_back(c);
}

void Engine::OnComponentRemoved(Component* c) {
  const size_t i = c->_engineIndex;
  // A component that was never added still has index 0, where another one may sit; comparing the
  // pointer protects that slot.
  if (i >= _components.size() || _components[i] != c) return;
  // Emptied rather than erased, because a loop over the list may be in progress.
  _components[i] = nullptr;
  ++_removedCount;
}

void Engine::CompactComponents() {
  // Waits for 64 empty slots or a quarter of the list. With 100 slots, 24 empty ones stay (96 is
  // below 100) and 25 are cleared out; with 1000 slots, 64 are enough.
  if (_removedCount < 64 && _removedCount * 4 < _components.size()) return;
  std::erase(_components, nullptr);
  // OnComponentRemoved trusts these indices, so they must follow the move.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->_engineIndex = i;
  _removedCount = 0;
}

void Engine::CallAwakeAndEnable(Component* c) {
  // Awake and OnEnable may destroy the component; the handle shows whether it is still there.
  Handle<Component> h(c);
  if (!c->_awoken) {
    // Set before the call, so enabling the component from within its own Awake doesn't wake it
    // twice.
    c->_awoken = true;
    SafeCall(c, "Awake", &Component::Awake);
    if (!h) return;
  }
  // Awake also runs for a disabled component, which stops here. A nested call may already have
  // delivered OnEnable.
  if (c->_enableDelivered || !c->IsActiveAndEnabled()) return;
  c->_enableDelivered = true;
  SafeCall(c, "OnEnable", &Component::OnEnable);
  // Queued even if OnEnable switched the component off again; RunStarts checks that before calling
  // Start.
  if (h && !c->_started) _pendingStart.emplace_back(c);
}

void Engine::CallDisable(Component* c) {
  // Keeps OnDisable paired with OnEnable: a component that got no OnEnable gets no OnDisable, and
  // a repeated call does nothing.
  if (!c->_enableDelivered) return;
  c->_enableDelivered = false;
  SafeCall(c, "OnDisable", &Component::OnDisable);
  _scheduler->StopOwnedBy(c);
}

void Engine::Sweep() {
  // One pass that keeps the waiting ones in order (a due one only joins the queue below).
  size_t kept = 0;
  for (size_t i = 0; i < _delayed.size(); ++i) {
    Object* o = _delayed[i].Target.Get();
    if (!o) continue;
    if (_delayed[i].At <= _time + 1e-7) {
      // Goes through the normal request, so an object already queued isn't queued again.
      RequestDestroy(o, 0);
    } else {
      if (kept != i) _delayed[kept] = std::move(_delayed[i]);
      ++kept;
    }
  }
  _delayed.resize(kept);
  int guard = 0;
  // Callbacks can request more destructions, which the next round picks up. The limit of 1000
  // rounds keeps an endless chain from hanging the frame; what is left waits for the next Sweep.
  while (!_destroyQueue.empty() && guard++ < 1000) {
    // As in RunStarts: the batch and the queue trade buffers rather than give them back.
    std::vector<Handle<Object>> batch;
    batch.swap(_destroyBatch);
    batch.swap(_destroyQueue);
    for (auto& h : batch) {
      Object* o = h.Get();
      // Already gone, for instance as the child of an object destroyed earlier in this batch.
      if (!o) continue;
      if (auto go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
      } else if (auto c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
      } else {
        delete o;  // a plain object owned by nobody else
      }
    }
    batch.clear();
    _destroyBatch.swap(batch);
  }
}

namespace {
void DisableTree(Engine& e, GameObject* go) {
  // The sizes are read anew on each turn because an OnDisable callback may change these lists.
  for (size_t i = 0; i < go->GetComponentList().size(); ++i) e.CallDisable(go->GetComponentList()[i].get());
  for (size_t i = 0; i < go->GetChildren().size(); ++i) DisableTree(e, go->GetChildren()[i].get());
}
}  // namespace

void Engine::CollectWoken(GameObject* go, std::vector<Handle<Component>>& woken) {
  // Handles are collected rather than raw pointers, since one OnDestroy may delete components
  // later in the list.
  for (auto& c : go->_components)
    if (c->_awoken && !c->_destroyed) woken.emplace_back(c.get());
  for (auto& ch : go->_children) CollectWoken(ch.get(), woken);
}

void Engine::DestroyNow(GameObject* go) {
  Handle<GameObject> h(go);
  go->_destroyRequested = true;
  // The whole tree gets its OnDisable before the first OnDestroy.
  DisableTree(*this, go);
  if (!h) return;
  // OnDestroy for every woken component, parents first. The list borrows a kept buffer
  // (a destruction nested in a callback would simply make its own).
  std::vector<Handle<Component>> woken;
  woken.swap(_wokenBuffer);
  CollectWoken(go, woken);
  for (auto& ch : woken) {
    Component* c = ch.Get();
    if (!c || c->_destroyed) continue;
    // Set before the callback, so a nested destruction of the same component doesn't deliver
    // OnDestroy again.
    c->_destroyed = true;
    _scheduler->StopOwnedBy(c);
    SafeCall(c, "OnDestroy", &Component::OnDestroy);
  }
  woken.clear();
  _wokenBuffer.swap(woken);
  if (!h) return;
  // The tree leaves its owner's list first and is deleted afterwards, so destructors don't run
  // while that list still holds it.
  std::unique_ptr<GameObject> doomed = go->Unlink();
  doomed.reset();
}

void Engine::DestroyComponentNow(Component* c) {
  Handle<Component> h(c);
  c->_destroyRequested = true;
  CallDisable(c);
  if (!h) return;
  // A component that never woke is deleted without OnDestroy.
  if (c->_awoken && !c->_destroyed) {
    c->_destroyed = true;
    SafeCall(c, "OnDestroy", &Component::OnDestroy);
  }
  if (!h) return;
  // CallDisable returns early when no OnEnable was delivered, so coroutines are stopped here as
  // well.
  _scheduler->StopOwnedBy(c);
  auto& list = c->_gameObject->_components;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // Moved out before the erase, so the destructor runs at the end of the block, when the
    // object's list is already in order.
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(static_cast<size_t>(it - list.begin()));
  }
}

// ---- step lists ----

CoroutineHandle Engine::StartCoroutine(StepList steps, Component* owner) {
  return _scheduler->Start(std::move(steps), owner);
}
void Engine::StopCoroutine(CoroutineHandle handle) {
  // Passes the id alone; the scheduler looks the entry up by it.
  _scheduler->Stop(handle.Id());
}
void Engine::StopCoroutinesOf(const Component* owner) {
  _scheduler->StopOwnedBy(owner);
}
bool Engine::CoroutineRunning(CoroutineHandle handle) const {
  return _scheduler->IsRunning(handle.Id());
}
int Engine::RunningCoroutineCount() const {
  return _scheduler->Count();
}

// ---- static clocks ----

float Time::GameTime() {
  // Like the other clock calls below, this throws InvalidOperationError when no engine runs.
  return Engine::Current().GameTime();
}
float Time::DeltaTime() {
  return Engine::Current().DeltaTime();
}
float Time::UnscaledTime() {
  return Engine::Current().UnscaledTime();
}
float Time::UnscaledDeltaTime() {
  return Engine::Current().UnscaledDeltaTime();
}
float Time::FixedDeltaTime() {
  return Engine::Current().FixedDeltaTime();
}
float Time::FixedTime() {
  return Engine::Current().FixedTime();
}
float Time::TimeScale() {
  return Engine::Current().TimeScale();
}
void Time::SetTimeScale(float scale) {
  Engine::Current().SetTimeScale(scale);
}
int64_t Time::FrameCount() {
  return Engine::Current().FrameCount();
}
bool Time::InFixedStep() {
  return Engine::Current().InFixedStep();
}

int Application::TargetFrameRate() {
  return Engine::Current().TargetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
  Engine::Current().SetTargetFrameRate(fps);
}
bool Application::IsPlaying() {
  // Can be asked without an engine, unlike the frame rate calls above.
  return Engine::HasCurrent();
}

}  // namespace pb
