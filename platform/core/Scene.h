#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace pb {

namespace detail {
class SceneBuilder;
}

class GameObject;

/// A loaded scene: its name (the content path it came from) and its root objects.
class Scene {
 public:
  /// `path` is the content path ("Game/Scenes/Game"); the name is its last part ("Game").
  explicit Scene(std::string path, int handle)
      : _name(path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1)),
        _path(std::move(path)),
        _handle(handle) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return _name; }
  const std::string& GetPath() const { return _path; }
  int GetHandle() const { return _handle; }
  bool IsLoaded() const { return _loaded; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int RootCount() const { return static_cast<int>(_roots.size() - _rootHoles); }
  /// First object with this name among the roots and their descendants, or null.
  GameObject* FindObject(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class detail::SceneBuilder;
  friend class SceneManager;
  std::string _name;
  std::string _path;
  int _handle;
  bool _loaded = false;
  bool _unloading = false;
  // Roots in the order they joined the scene. A root that leaves leaves a hole (null), so
  // removal is constant time and the order of the others stays; the holes are squeezed out
  // once they are half the list.
  std::vector<std::unique_ptr<GameObject>> _roots;
  size_t _rootHoles = 0;

  void AddRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> TakeRoot(GameObject* root);
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// Progress of a background scene load or unload. A load reads the scene and then holds at
/// progress 0.9 until `AllowSceneActivation` is set; activation brings it to 1 and done.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation = true;
  /// The scene once activated.
  Scene* GetScene() const { return _scene; }
  bool Failed() const { return _failed; }

 private:
  friend class SceneManager;
  float _progress = 0;
  bool _done = false;
  bool _failed = false;
  Scene* _scene = nullptr;
};

}  // namespace pb
