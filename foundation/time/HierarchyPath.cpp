/*
 * Follows parent links from the object up to its root, then joins the collected names in reverse,
 * so the path reads downwards.
 */
#include "foundation/time/HierarchyPath.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace planetbot {

std::string GetPathInHierarchy(const pb::GameObject& object) {
  std::vector<const pb::GameObject*> chain;
  for (const pb::GameObject* o = &object; o; o = o->GetParent()) chain.push_back(o);
  // Without a scene the path begins with the slash, as in "/Root/Child".
  std::string path = object.GetScene() ? object.GetScene()->GetName() : std::string();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->GetName();
  }
  return path;
}

}  // namespace planetbot
