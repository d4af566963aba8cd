/*
 * Keeps two process-wide tables, the ids of batched renderers and a number for each material.
 * Nothing here erases an entry, so both answers hold for the rest of the process.
 */
#include "level/StaticBatchingUtility.h"

#include <map>
#include <unordered_set>

#include "platform/presentation/Renderer.h"

namespace planetbot {

namespace {
std::unordered_set<pb::InstanceId>& Batched() {
  static std::unordered_set<pb::InstanceId> batched;
  return batched;
}
}  // namespace

void StaticBatchingUtility::Combine(pb::GameObject& root) {
  for (auto* renderer : root.GetComponentsInChildren<pb::Renderer>(true))
    if (renderer->IsActiveAndEnabled()) Batched().insert(renderer->GetInstanceID());
}

bool StaticBatchingUtility::IsPartOfStaticBatch(const pb::Renderer& renderer) {
  return Batched().count(renderer.GetInstanceID()) > 0;
}

int StaticBatchingUtility::MaterialId(const pb::Material* material) {
  // Materials are cached by path for the whole process, so their address names them.
  static std::map<const pb::Material*, int> ids;
  // The size is read before the insert: the first material gets 1, the second 2, and a known one
  // keeps its number.
  auto [it, added] = ids.emplace(material, static_cast<int>(ids.size()) + 1);
  return it->second;
}

}  // namespace planetbot
