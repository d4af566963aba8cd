#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace pb {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : _roots)
    if (!r->IsDestroyRequested()) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindObject(const std::string& name) const {
  for (auto& r : _roots)
    if (r->GetName() == name) return r.get();
  for (auto& r : _roots)
    if (auto f = r->Find(name)) return f;
  return nullptr;
}

}  // namespace pb
