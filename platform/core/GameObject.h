#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InlineList.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace pb {

namespace detail {
class SceneBuilder;
}

class Component;
class Scene;

/// Named layers ("Ground", "Enemies", ...) and masks built from them.
class LayerMask {
 public:
  static constexpr int Count = 32;
  /// Layer index of a name, or -1 when unknown.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  /// Mask with the bits of the named layers; unknown names are ignored.
  static uint32_t GetMask(std::initializer_list<const char*> names);
  static uint32_t GetMask(const std::vector<std::string>& names);
  /// Replaces the layer table (content may name its own layers).
  static void SetLayerNames(const std::vector<std::string>& names);
};

/// An object in a scene: name, tag, layer, active flag, transform, an ordered list of
/// children and an ordered list of components. Owned by its parent, or by its scene when
/// it is a root.
class GameObject final : public Object {
 public:
  using ChildList = InlineList<std::unique_ptr<GameObject>>;
  using ComponentList = InlineList<std::unique_ptr<Component>>;

  GameObject(std::string name, Scene* scene);
  ~GameObject() override;

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& GetTag() const { return *_tag; }
  void SetTag(const std::string& tag);
  bool CompareTag(const std::string& tag) const { return *_tag == tag; }
  int GetLayer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  /// Marked for static batching in content.
  bool IsStatic() const { return _static; }
  void SetStatic(bool s) { _static = s; }

  bool ActiveSelf() const { return _activeSelf; }
  /// Active itself and every parent active (kept up to date, so constant time).
  bool ActiveInHierarchy() const { return _activeInHierarchy && _scene != nullptr; }
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene* GetScene() const { return _scene; }

  // ---- hierarchy ----
  GameObject* GetParent() const { return _parent; }
  const ChildList& GetChildren() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject* GetChild(int index) const { return _children.at(index).get(); }
  /// First descendant (depth first) with the name; a name with "/" is a path of children.
  GameObject* Find(const std::string& nameOrPath) const;
  /// Moves the object under a new parent (null: a root of its scene). With
  /// `worldPositionStays` the world pose is kept, otherwise the local pose.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  GameObject* GetRoot();

  // ---- components ----
  const ComponentList& GetComponentList() const { return _components; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  /// Adds a component made elsewhere (by the content reader).
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (IsLive(c.get()))
        if (auto t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (IsLive(c.get()))
        if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->_parent)
      if (includeInactive || o->ActiveInHierarchy())
        if (auto t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  /// This object first, then its descendants in hierarchy order (depth first).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (auto t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  Component* GetComponentByTypeName(const std::string& typeName) const;

  /// Delivers a message to every enabled component of this object that implements the
  /// handler interface `I`, in component order. A handler that throws is logged; the others
  /// still run.
  template <class I>
  void SendMessage(const std::function<void(I&)>& call) const {
    std::vector<Handle<Component>> targets;
    for (auto& c : _components)
      if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    for (auto& h : targets) {
      Component* c = h.Get();
      if (!c || !ComponentEnabledForMessages(c)) continue;
      try {
        call(*dynamic_cast<I*>(c));
      } catch (...) {
        detail::LogListenerException(std::current_exception(), "message handler");
      }
    }
  }

  /// Destroys this object at the end of the frame (see Object::Destroy).
  void Destroy(float delay = 0) { Object::Destroy(this, delay); }

 private:
  friend class Engine;
  friend class detail::SceneBuilder;
  friend class Scene;
  friend class Component;
  friend class SceneManager;

  Component* Attach(std::unique_ptr<Component> c);
  static bool ComponentEnabledForMessages(const Component* c);
  static bool IsLive(const Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : _components)
      if (IsLive(c.get()))
        if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
  }
  /// Brings components in line with the current activity (awake, enable or disable).
  void RefreshActivation();
  /// Recomputes the cached activity of this object and its descendants. Called before any
  /// callback runs, so callbacks see the whole subtree's new state.
  void UpdateActiveInHierarchy();
  void SetSceneRecursive(Scene* scene);
  /// Puts an object that belongs to nobody at the end of `parent`'s children (null: of its
  /// scene's roots).
  static void Link(GameObject* parent, std::unique_ptr<GameObject> object);
  /// Takes this object out of its parent's children (or its scene's roots), in constant time
  /// for roots and in the count of later siblings for children (their order is kept).
  std::unique_ptr<GameObject> Unlink();

  // Small fields first: they fill the tail of Object's own fields.
  int _layer = 0;
  uint32_t _siblingIndex = 0;  // place in the parent's children or the scene's roots
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _static = false;
  std::string _name;
  const std::string* _tag;  // one shared copy per distinct tag (a level has a handful)
  Scene* _scene;
  GameObject* _parent = nullptr;
  ChildList _children;
  ComponentList _components;
  Transform _transform;
};

}  // namespace pb

#include "platform/core/Component.h"
