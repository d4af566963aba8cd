#include "platform/core/GameObject.h"

#include <algorithm>
#include <mutex>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Scene.h"

namespace pb {

// ---- layers ----

namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names = [] {
    std::vector<std::string> n(LayerMask::Count);
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Ground";
    n[9] = "Enemies";
    n[10] = "Barrels";
    n[11] = "Players";
    n[12] = "Covers";
    n[13] = "Ramps";
    n[14] = "Projectiles";
    n[15] = "Loot";
    n[16] = "Triggers";
    n[17] = "Debris";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  auto& n = LayerNames();
  for (int i = 0; i < Count; ++i)
    if (!name.empty() && n[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Count) return {};
  return LayerNames()[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<const char*> names) {
  uint32_t mask = 0;
  for (const char* name : names) {
    int l = NameToLayer(name);
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (auto& name : names) {
    int l = NameToLayer(name);
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

void LayerMask::SetLayerNames(const std::vector<std::string>& names) {
  auto& n = LayerNames();
  for (int i = 0; i < Count; ++i) n[i] = i < static_cast<int>(names.size()) ? names[i] : std::string();
}

// ---- game object ----

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() {
  // Children first, then components, so nothing reads a half-destroyed parent.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf) return false;
  return _scene != nullptr;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  bool active = ActiveInHierarchy() && !_destroyRequested;
  auto& engine = Engine::Current();
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (active) {
      if (!c->_destroyRequested) engine.CallAwakeAndEnable(c);
    } else {
      engine.CallDisable(c);
    }
    if (i >= _components.size()) break;
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActivation();
}

GameObject* GameObject::Find(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    std::string head = nameOrPath.substr(0, slash);
    for (auto& ch : _children)
      if (ch->_name == head) return ch->Find(nameOrPath.substr(slash + 1));
    return nullptr;
  }
  for (auto& ch : _children)
    if (ch->_name == nameOrPath) return ch.get();
  for (auto& ch : _children)
    if (auto found = ch->Find(nameOrPath)) return found;
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = _parent ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

GameObject* GameObject::GetRoot() {
  GameObject* o = this;
  while (o->_parent) o = o->_parent;
  return o;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& ch : _children) ch->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  for (GameObject* p = parent; p; p = p->_parent)
    if (p == this) throw InvalidOperationError("Cannot parent object " + _name + " under itself or its own child.");
  Vector3 pos = _transform.GetPosition();
  Quaternion rot = _transform.GetRotation();
  Vector3 scale = _transform.GetLossyScale();

  auto& from = _parent ? _parent->_children : _scene->_roots;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  _parent = parent;
  if (parent) {
    parent->_children.push_back(std::move(self));
    if (parent->_scene != _scene) SetSceneRecursive(parent->_scene);
  } else {
    _scene->_roots.push_back(std::move(self));
  }
  _transform.Touch();
  if (worldPositionStays) {
    _transform.SetPosition(pos);
    _transform.SetRotation(rot);
    Vector3 ps = parent ? parent->_transform.GetLossyScale() : Vector3(1);
    _transform.SetLocalScale(Vector3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                     ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  RefreshActivation();
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  auto& engine = Engine::Current();
  engine.OnComponentAdded(raw);
  if (!engine.IsConstructing() && ActiveInHierarchy() && !_destroyRequested) engine.CallAwakeAndEnable(raw);
  return raw;
}

Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
  for (auto& c : _components) {
    if (c->_destroyRequested) continue;
    if (auto e = ComponentRegistry::Find(*c); e && e->Name == typeName) return c.get();
  }
  return nullptr;
}

bool GameObject::ComponentEnabledForMessages(const Component* c) { return c->IsActiveAndEnabled(); }
bool GameObject::IsLive(const Component* c) { return !c->_destroyRequested; }

}  // namespace pb
