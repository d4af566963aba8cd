#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/ContentRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StepList.h"

namespace pb {

struct EngineOptions {
  float FixedDeltaTime = 0.02f;          ///< seconds per fixed step, > 0
  float MaximumDeltaTime = 1.0f / 3.0f;  ///< a longer frame counts as this long (seconds)
  int TargetFrameRate = 60;              ///< frames per second
  /// Open the stored preferences in the data directory at start and save them at shutdown.
  bool UsePreferences = false;
  /// Seed of the random source.
  uint32_t RandomSeed = 12345;
};

/// The stages of a frame at which platform systems (physics, tweens, animation, cameras)
/// do their work, in frame order.
enum class FramePhase {
  FixedStep,       ///< after the components' FixedUpdate, at each fixed step (physics)
  AfterFixedStep,  ///< after the fixed-step work (physics callbacks)
  Update,          ///< after the components' Update, before the step lists
  LateUpdate,      ///< after the components' LateUpdate
  EndOfFrame,      ///< after the end-of-frame waits, before destruction
};

/// The headless engine. One frame (`Step`) runs, in this order:
///  1. clocks advance (real delta; scaled by the time scale for game time);
///  2. background scene loads advance; pending `Start` calls run;
///  3. fixed steps from an accumulator of scaled time (none while the scale is 0): for each,
///     components' FixedUpdate, FixedStep systems (physics), AfterFixedStep systems;
///  4. pending `Start` calls run (for objects made in fixed steps); components' Update;
///     Update systems (tweens, animators, navigation agents);
///  5. step lists waiting for a frame, for time or for a condition resume;
///  6. components' LateUpdate; LateUpdate systems (camera rig);
///  7. step lists waiting for the end of the frame resume; EndOfFrame systems;
///  8. deferred (and due delayed) destruction; then scene loads and unloads due this frame.
/// Components run in the order they were created.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; raises an invalid-operation error when there is none.
  static Engine& Current();
  static bool HasCurrent();

  /// Runs one frame that took `realDeltaSeconds` of real time.
  void Step(float realDeltaSeconds);
  /// Runs `frames` frames of `delta` seconds each.
  void StepFrames(int frames, float delta = 1.0f / 60.0f);
  /// Runs frames of `delta` seconds until `seconds` of real time have passed.
  void StepSeconds(float seconds, float delta = 1.0f / 60.0f);

  // ---- clocks ----
  float GameTime() const { return static_cast<float>(_time); }
  double GameTimePrecise() const { return _time; }
  float DeltaTime() const { return _inFixed ? _fixedDelta : _delta; }
  float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
  double UnscaledTimePrecise() const { return _unscaledTime; }
  float UnscaledDeltaTime() const { return _unscaledDelta; }
  float FixedDeltaTime() const { return _fixedDelta; }
  void SetFixedDeltaTime(float seconds);
  float FixedTime() const { return static_cast<float>(_fixedTime); }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale);
  int64_t FrameCount() const { return _frameCount; }
  bool InFixedStep() const { return _inFixed; }
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps);

  // ---- objects ----
  SceneManager& Scenes() { return *_scenes; }
  /// A new empty object in the active scene, or under `parent`.
  GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
  /// Instantiates an object template from content at a world pose, optionally under a parent.
  GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  /// Copies an existing object with its children and registered components.
  GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                          GameObject* parent = nullptr);
  void RequestDestroy(Object* object, float delay);
  /// Keeps a root object alive across single scene loads.
  void DontDestroyOnLoad(GameObject* object);
  /// First object with the name in any loaded scene (active objects only), or null.
  GameObject* Find(const std::string& name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : _components)
      if (c && (includeInactive || c->IsActiveAndEnabled()))
        if (auto t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : _components)
      if (c && (includeInactive || c->IsActiveAndEnabled()))
        if (auto t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }

  // ---- application ----
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  bool ApplicationPaused() const { return _paused; }
  /// Set by the app when it should stop (a signal, a quit request).
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  // ---- systems ----
  /// A platform system (physics world, tween manager...), made on first use and destroyed
  /// after every object at shutdown. T must be constructible from Engine&.
  template <class T>
  T& GetSystem() {
    auto it = _systems.find(typeid(T));
    if (it == _systems.end()) {
      auto holder = std::make_shared<T>(*this);
      T& ref = *holder;
      _systems.emplace(typeid(T), holder);
      _systemOrder.push_back(holder);
      return ref;
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  T* FindSystem() const {
    auto it = _systems.find(typeid(T));
    return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  /// Runs `fn` at a frame phase, lower `order` first. Returns an id for RemoveHook.
  int AddHook(FramePhase phase, int order, std::function<void()> fn);
  void RemoveHook(int id);

  // ---- step lists ----
  CoroutineHandle StartCoroutine(StepList steps, Component* owner = nullptr);
  void StopCoroutine(CoroutineHandle handle);
  void StopCoroutinesOf(const Component* owner);
  bool CoroutineRunning(CoroutineHandle handle) const;
  int RunningCoroutineCount() const;

  // ---- internals used by objects and components ----
  void OnComponentAdded(Component* c);
  void OnComponentRemoved(Component* c);
  void CallAwakeAndEnable(Component* c);
  void CallDisable(Component* c);
  static void SafeCall(Component* c, const char* what, void (Component::*fn)());
  /// While content is being built, new components wait to wake until the whole file is read.
  bool IsConstructing() const { return _constructing > 0; }
  void BeginConstruction() { ++_constructing; }
  void EndConstruction() { --_constructing; }

 private:
  friend class SceneManager;
  struct Hook {
    int Id;
    int Order;
    std::function<void()> Fn;
    bool Removed;  // removed while its phase ran; dropped when the run ends
  };
  /// The hooks of one phase, lower order first. Runs iterate the list itself: additions
  /// wait in `Added` and removals are marked until the run ends.
  struct HookList {
    std::vector<Hook> Hooks;
    std::vector<Hook> Added;
    bool Running = false;
    bool AnyRemoved = false;
  };
  struct DelayedDestroy {
    Handle<Object> Target;
    double At;
  };

  void RunHooks(FramePhase phase);
  void RunStarts();
  void ForEachComponent(void (Component::*fn)(), bool requireStarted);
  void Sweep();
  void DestroyNow(GameObject* object);
  static void CollectWoken(GameObject* object, std::vector<Handle<Component>>& woken);
  void DestroyComponentNow(Component* c);
  void CompactComponents();

  EngineOptions _options;
  double _time = 0, _unscaledTime = 0, _fixedTime = 0, _accumulator = 0;
  float _delta = 0, _unscaledDelta = 0, _fixedDelta = 0.02f, _timeScale = 1;
  int64_t _frameCount = 0;
  int _targetFrameRate = 60;
  bool _inFixed = false;
  bool _paused = false;
  bool _quitRequested = false;
  int _constructing = 0;

  std::vector<Component*> _components;  // creation order; null where removed (each knows its index)
  size_t _removedCount = 0;
  std::vector<Handle<Component>> _pendingStart;
  std::vector<Handle<Component>> _startBatch;  // spare list RunStarts swaps in
  std::vector<Handle<Object>> _destroyQueue;
  std::vector<Handle<Object>> _destroyBatch;    // spare list Sweep swaps in
  std::vector<Handle<Component>> _wokenBuffer;  // spare list DestroyNow borrows
  std::vector<DelayedDestroy> _delayed;
  std::array<HookList, static_cast<size_t>(FramePhase::EndOfFrame) + 1> _hooks;
  int _nextHookId = 1;

  std::unique_ptr<class CoroutineScheduler> _scheduler;
  std::unique_ptr<SceneManager> _scenes;
  std::map<std::type_index, std::shared_ptr<void>> _systems;
  std::vector<std::shared_ptr<void>> _systemOrder;
};

}  // namespace pb
