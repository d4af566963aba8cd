#include "level/LevelNavigation.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace planetbot {

std::string LevelNavigation::Build(pb::GameObject& /*loaderObject*/) {
  // Until the navigation layer lands this only gathers the walkable surface, so the log
  // shows what the mesh would be built from; it never claims a mesh.
  uint32_t walkable = pb::LayerMask::GetMask({"Ground", "Ramps"});
  std::vector<pb::Vector3> vertices;
  std::vector<int> indices;
  for (auto* collider : pb::Engine::Current().FindObjectsOfType<pb::Collider>()) {
    if (collider->IsTrigger) continue;
    if (!(walkable & (1u << collider->GetGameObject().GetLayer()))) continue;
    collider->AppendTriangles(vertices, indices);
  }
  return "walkable surface of " + std::to_string(indices.size() / 3) +
         " triangles (no navigation mesh built)";
}

}  // namespace planetbot
