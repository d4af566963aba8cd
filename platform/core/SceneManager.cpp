/*
 * Queues scene loads and unloads and carries them out in request order. Requests only append a
 * Pending entry; BeginFrame reads the JSON of background loads, and EndOfFrame works from the
 * front of the queue, handing loads to Activate and unloads to UnloadNow. An entry without an
 * Operation is an immediate load, read in EndOfFrame itself. A background load that is unread or
 * not allowed to activate holds back everything queued behind it.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"

namespace pb {

SceneManager::SceneManager(Engine& engine) : _engine(engine) {
  // Kept outside _scenes, so single loads, name lookups and SceneCount pass it by. Its handle 0
  // stays unique because _nextHandle starts at 1.
  _dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad", 0);
  _dontDestroy->_loaded = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
  return Engine::Current().Scenes();
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->_loaded || scene == _dontDestroy.get()) return false;
  Scene* previous = _active;
  _active = scene;
  // Choosing the scene that is already active succeeds without an event. The direct assignments to
  // _active further down raise none either.
  if (previous != scene) OnActiveSceneChanged.Raise(previous, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : _scenes)
    if ((s->_name == name || s->_path == name) && s->_loaded) return s.get();
  return nullptr;
}

int SceneManager::SceneCount() const {
  return static_cast<int>(_scenes.size());
}
Scene* SceneManager::GetSceneAt(int index) const {
  // An index out of range throws std::out_of_range; a negative one converts to a huge size_t and
  // throws too.
  return _scenes.at(index).get();
}

Scene* SceneManager::NewScene(const std::string& name) {
  _scenes.push_back(std::make_unique<Scene>(name, _nextHandle++));
  Scene* s = _scenes.back().get();
  s->_loaded = true;
  return s;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  Scene* s = NewScene(name);
  if (!_active) _active = s;
  return s;
}

// True means queued, not loaded: only existence is checked here, and unreadable content shows up
// as a logged error in EndOfFrame.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!Content::Exists(name)) {
    Log::Error("Scene \"" + name + "\" couldn't be loaded because it is not in the content folder.");
    return false;
  }
  Pending p;
  p.Name = name;
  p.Mode = mode;
  p.FramesLeft = 0;
  _pending.push_back(std::move(p));
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Content::Exists(name)) {
    Log::Error("Scene \"" + name + "\" couldn't be loaded because it is not in the content folder.");
    op->_failed = true;
    op->_done = true;
    return op;
  }
  Pending p;
  p.Name = name;
  p.Mode = mode;
  p.Operation = op;
  p.FramesLeft = _loadFrames;
  _pending.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  if (!scene || scene == _dontDestroy.get() || !scene->_loaded) {
    op->_failed = true;
    op->_done = true;
    return op;
  }
  // The scene stays loaded and usable until EndOfFrame reaches this entry.
  scene->_unloading = true;
  Pending p;
  p.Operation = op;
  p.Unload = scene;
  p.FramesLeft = 0;
  _pending.push_back(std::move(p));
  return op;
}

void SceneManager::BeginFrame() {
  for (auto& p : _pending) {
    if (p.Unload || p.Data || !p.Error.empty() || !p.Operation) continue;
    // With _loadFrames at 4, FramesLeft goes 3, 2, 1 and progress 0.225, 0.45, 0.675; the fourth
    // call reads the whole file at once and sets 0.9.
    if (--p.FramesLeft > 0) {
      p.Operation->_progress =
          0.9f * (1.0f - static_cast<float>(p.FramesLeft) / static_cast<float>(_loadFrames));
      continue;
    }
    try {
      p.Data = std::make_shared<Json>(Content::ReadJson(p.Name));
      p.Operation->_progress = 0.9f;
    } catch (const ContentError& e) {
      // Held until the entry reaches the front in EndOfFrame, which logs it and marks the
      // operation failed.
      p.Error = e.what();
    }
  }
}

void SceneManager::EndOfFrame() {
  while (!_pending.empty()) {
    Pending& p = _pending.front();
    if (p.Unload) {
      Scene* s = p.Unload;
      // Copied out because pop_front destroys the entry that p refers to.
      auto op = p.Operation;
      _pending.pop_front();
      UnloadNow(s);
      op->_progress = 1;
      op->_done = true;
      continue;
    }
    if (!p.Operation) {  // immediate load
      try {
        p.Data = std::make_shared<Json>(Content::ReadJson(p.Name));
      } catch (const ContentError& e) {
        p.Error = e.what();
      }
    }
    if (!p.Error.empty()) {
      Log::Error(p.Error);
      if (p.Operation) {
        p.Operation->_failed = true;
        p.Operation->_done = true;
      }
      _pending.pop_front();
      continue;
    }
    if (!p.Data) break;  // still reading: later loads wait their turn
    if (p.Operation && !p.Operation->AllowSceneActivation) break;
    // Taken off the queue before activation, so code run by it can queue more work. The loop goes
    // on until the queue is empty or blocked, so an immediate load queued there can still run in
    // this call.
    Pending current = std::move(p);
    _pending.pop_front();
    Activate(current);
  }
}

void SceneManager::Activate(Pending& p) {
  if (p.Mode == LoadSceneMode::Single) {
    // A separate list, since UnloadNow erases from _scenes while this walks it.
    std::vector<Scene*> old;
    for (auto& s : _scenes) old.push_back(s.get());
    for (Scene* s : old) UnloadNow(s);
    _active = nullptr;
  }
  Scene* scene = NewScene(p.Name);
  if (!_active) _active = scene;
  Scene* previousActive = _active;
  if (p.Mode == LoadSceneMode::Single) _active = scene;
  try {
    for (auto& problem :
         SceneReader::BuildScene(_engine, *p.Data, Content::Resolve(p.Name).string(), *scene)) {
      (void)problem;  // already logged with the file and field
    }
  } catch (const ContentError& e) {
    Log::Error(std::string("Scene \"") + p.Name + "\" failed to load: " + e.what());
    scene->_loaded = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
    _scenes.erase(it);
    // The failed scene must not stay active. An additive load gives way to the scene active before
    // it; if there was none, or the load was single, the first remaining scene or null takes over.
    // Scenes a single load has unloaded do not come back.
    if (_active == scene)
      _active =
          previousActive == scene ? (_scenes.empty() ? nullptr : _scenes.front().get()) : previousActive;
    if (p.Operation) {
      p.Operation->_failed = true;
      p.Operation->_done = true;
    }
    return;
  }
  Log::Info("Loaded scene " + p.Name);
  if (p.Operation) {
    p.Operation->_progress = 1;
    p.Operation->_done = true;
    p.Operation->_scene = scene;
  }
  OnSceneLoaded.Raise(*scene, p.Mode);
}

void SceneManager::UnloadNow(Scene* scene) {
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
  if (it == _scenes.end()) return;
  // Handles rather than pointers: destroying one root may destroy others or change _roots, and a
  // handle whose object is gone tests false.
  std::vector<Handle<GameObject>> roots;
  for (auto& r : scene->_roots) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (h) _engine.DestroyNow(h.Get());
  scene->_loaded = false;
  OnSceneUnloaded.Raise(*scene);
  // Looked up again because destruction and the event handlers may have changed _scenes and
  // invalidated the iterator.
  it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
  // Holds the scene until the function returns, so its destructor runs after _scenes and _active
  // have stopped referring to it.
  std::unique_ptr<Scene> doomed = std::move(*it);
  _scenes.erase(it);
  if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void SceneManager::DestroyAll() {
  // Cleared first, as unload entries hold raw pointers to the scenes deleted next.
  _pending.clear();
  while (!_scenes.empty()) UnloadNow(_scenes.back().get());
  std::vector<Handle<GameObject>> roots;
  for (auto& r : _dontDestroy->_roots) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (h) _engine.DestroyNow(h.Get());
}

}  // namespace pb
