/*
 * Keeps a scene's roots in a list where a root's _siblingIndex is its slot, holes included, so
 * TakeRoot finds one without a search and lookups step over empty slots.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace pb {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : _roots)
    if (r && !r->IsDestroyRequested()) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindObject(const std::string& name) const {
  // Every root is compared before any descendant, so a root wins over an earlier root's child of
  // the same name.
  for (auto& r : _roots)
    if (r && r->GetName() == name) return r.get();
  for (auto& r : _roots)
    if (r)
      if (auto f = r->Find(name)) return f;
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
  root->_parent = nullptr;
  root->_siblingIndex = static_cast<uint32_t>(_roots.size());
  _roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
  const size_t index = root->_siblingIndex;
  if (index >= _roots.size() || _roots[index].get() != root) return nullptr;
  std::unique_ptr<GameObject> taken = std::move(_roots[index]);
  ++_rootHoles;
  // Squeezing when the holes are half the list keeps removal amortised constant time.
  if (_rootHoles >= 16 && _rootHoles * 2 >= _roots.size()) {
    // With 20 slots this waits for the 16th hole, with 40 for the 20th. The survivors move, so
    // their indices must be renumbered.
    std::erase(_roots, nullptr);
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->_siblingIndex = static_cast<uint32_t>(i);
    _rootHoles = 0;
  }
  return taken;
}

}  // namespace pb
