/*
 * Holds the shared layer-name table and runs the scene tree: ownership, activity and component
 * wake-up. Moving an object hands its unique pointer from Unlink to Link. Activity changes take
 * two passes: UpdateActiveInHierarchy settles the cached flags of the whole subtree, then
 * RefreshActivation has the engine wake, enable or disable components. Callbacks run in the second
 * pass, so they never see a half-updated subtree.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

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
    n[18] = "EnemyProjectiles";
    n[19] = "EnemyHazards";
    return n;
  }();
  return names;
}
}  // namespace

// An empty name gives -1 instead of matching the first unnamed slot. If two layers share a name,
// the lower index wins.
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
    // With the default table, "Ground" (8) and "Enemies" (9) give 256 | 512 = 768.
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

// A short list blanks the remaining slots; names past Count are ignored. Masks built earlier keep
// their old bits.
void LayerMask::SetLayerNames(const std::vector<std::string>& names) {
  auto& n = LayerNames();
  for (int i = 0; i < Count; ++i) n[i] = i < static_cast<int>(names.size()) ? names[i] : std::string();
}

// ---- game object ----

namespace {
// Tags come from a small fixed set in content; each object points at the shared copy.
// Nodes of the set never move, so the pointers stay good.
const std::string* InternTag(const std::string& tag) {
  static auto* tags = new std::unordered_set<std::string>();
  return &*tags->insert(tag).first;
}
const std::string* UntaggedTag() {
  static const std::string* untagged = InternTag("Untagged");
  return untagged;
}
}  // namespace

GameObject::GameObject(std::string name, Scene* scene)
    : _name(std::move(name)), _tag(UntaggedTag()), _scene(scene), _transform(*this) {}

void GameObject::SetTag(const std::string& tag) {
  if (*_tag != tag) _tag = InternTag(tag);
}

// Components go last to first. pop_back shrinks the list before destroying the item, so a
// component's destructor no longer finds itself there.
GameObject::~GameObject() {
  // Children first, then components, so nothing reads a half-destroyed parent.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

void GameObject::UpdateActiveInHierarchy() {
  // Reads the parent's cached flag, so the parent must already be current; hence the recursion
  // runs top down.
  _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  for (auto& c : _components) c->_hierarchyActive = ActiveInHierarchy();
  for (auto& ch : _children) ch->UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  UpdateActiveInHierarchy();
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  // An object marked for destruction counts as inactive here, even while its cached flag is true.
  bool active = ActiveInHierarchy() && !_destroyRequested;
  auto& engine = Engine::Current();
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) {
    // Fetched anew on each step: a callback that adds a component can make the list move its slots
    // to the heap.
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
  // "Body/Arm/Hand" picks the first direct child named "Body" and searches it for "Arm/Hand"; a
  // second "Body" is not tried. The last segment has no slash, so it takes the plain search below,
  // which also reaches deeper descendants.
  if (slash != std::string::npos) {
    std::string head = nameOrPath.substr(0, slash);
    for (auto& ch : _children)
      if (ch->_name == head) return ch->Find(nameOrPath.substr(slash + 1));
    return nullptr;
  }
  // Direct children are all checked before any descent, so a direct child wins over a deeper match
  // under an earlier sibling.
  for (auto& ch : _children)
    if (ch->_name == nameOrPath) return ch.get();
  for (auto& ch : _children)
    if (auto found = ch->Find(nameOrPath)) return found;
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  if (_parent) return static_cast<int>(_siblingIndex);
  // Roots: the holes left by removed roots do not count.
  int index = 0;
  // With _siblingIndex 3 and slot 1 empty, the result is 2.
  for (size_t i = 0; i < _siblingIndex && i < _scene->_roots.size(); ++i) index += _scene->_roots[i] ? 1 : 0;
  return index;
}

void GameObject::Link(GameObject* parent, std::unique_ptr<GameObject> object) {
  if (!parent) {
    object->_scene->AddRoot(std::move(object));
    return;
  }
  object->_parent = parent;
  object->_siblingIndex = static_cast<uint32_t>(parent->_children.size());
  parent->_children.push_back(std::move(object));
}

std::unique_ptr<GameObject> GameObject::Unlink() {
  if (!_parent) return _scene->TakeRoot(this);
  auto& list = _parent->_children;
  const size_t index = _siblingIndex;
  if (index >= list.size() || list[index].get() != this) return nullptr;
  // Ownership leaves the slot first; otherwise the shifting in erase would overwrite the pointer
  // and destroy this object.
  std::unique_ptr<GameObject> self = std::move(list[index]);
  list.erase(index);
  for (size_t i = index; i < list.size(); ++i) list[i]->_siblingIndex = static_cast<uint32_t>(i);
  _parent = nullptr;
  return self;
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
  // Checked before anything changes, so a throw leaves the tree as it was.
  for (GameObject* p = parent; p; p = p->_parent)
    if (p == this)
      throw InvalidOperationError("Cannot parent object " + _name + " under itself or its own child.");
  // The world pose depends on the old parent, so it is read before unlinking.
  Vector3 pos = _transform.GetPosition();
  Quaternion rot = _transform.GetRotation();
  Vector3 scale = _transform.GetLossyScale();

  std::unique_ptr<GameObject> self = Unlink();
  // Comes after Unlink, which needs the old scene to take out a root. A null parent keeps the
  // current scene.
  if (parent && parent->_scene != _scene) SetSceneRecursive(parent->_scene);
  Link(parent, std::move(self));
  UpdateActiveInHierarchy();
  _transform.Touch();
  if (worldPositionStays) {
    _transform.SetPosition(pos);
    _transform.SetRotation(rot);
    // World scale 6 under a parent scale of 2 gives local 3. A zero parent axis takes the world
    // value undivided.
    Vector3 ps = parent ? parent->_transform.GetLossyScale() : Vector3(1);
    _transform.SetLocalScale(Vector3(ps.x != 0 ? scale.x / ps.x : scale.x,
                                     ps.y != 0 ? scale.y / ps.y : scale.y,
                                     ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  RefreshActivation();
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_gameObject = this;
  raw->_hierarchyActive = ActiveInHierarchy();
  _components.push_back(std::move(c));
  auto& engine = Engine::Current();
  engine.OnComponentAdded(raw);
  // While the engine is constructing, the component is only registered, not woken.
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

bool GameObject::ComponentEnabledForMessages(const Component* c) {
  return c->IsActiveAndEnabled();
}
bool GameObject::IsLive(const Component* c) {
  return !c->_destroyRequested;
}

}  // namespace pb
