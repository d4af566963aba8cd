#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace pb {

class Engine;
class GameObject;

/// Loads scenes by name from content ("Game/Scenes/Game" reads content/Game/Scenes/Game.json).
/// A single load replaces every loaded scene (objects kept alive with DontDestroyOnLoad
/// stay); an additive load adds one. Loads are carried out at the end of the frame.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  static SceneManager& Get();

  Scene* GetActiveScene() const { return _active; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  int SceneCount() const;
  Scene* GetSceneAt(int index) const;
  /// The scene of objects kept alive across scene changes.
  Scene* DontDestroyScene() const { return _dontDestroy.get(); }

  /// Loads at the end of this frame; false (and an error in the log) if the scene does not exist.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads in the background: progress reaches 0.9 in the frame after the call, then holds
  /// until activation is allowed; activation happens at the end of that frame.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  /// Creates an empty loaded scene (tests and tools).
  Scene* CreateScene(const std::string& name);

  /// Frames a background load takes to reach 0.9 (at least 1).
  void SetSimulatedLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }

  Event<Scene&, LoadSceneMode> OnSceneLoaded;
  Event<Scene&> OnSceneUnloaded;
  Event<Scene*, Scene*> OnActiveSceneChanged;

 private:
  friend class Engine;
  struct Pending {
    std::string Name;
    LoadSceneMode Mode;
    std::shared_ptr<AsyncOperation> Operation;
    std::shared_ptr<Json> Data;
    int FramesLeft = 1;
    std::string Error;
    Scene* Unload = nullptr;
  };

  void BeginFrame();  // advances background reads
  void EndOfFrame();  // activates what is ready
  void Activate(Pending& p);
  void UnloadNow(Scene* scene);
  void DestroyAll();
  Scene* NewScene(const std::string& name);

  Engine& _engine;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _dontDestroy;
  Scene* _active = nullptr;
  std::deque<Pending> _pending;
  int _nextHandle = 1;
  int _loadFrames = 1;
};

}  // namespace pb
