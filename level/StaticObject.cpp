/*
 * Turns the marked object's shared material into a batch number.
 */
#include "level/StaticObject.h"

#include "foundation/time/HierarchyPath.h"
#include "level/StaticBatchingUtility.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StaticObject);

bool StaticObject::TryGetBatchID(int& batchId) const {
  auto* renderer = GetGameObject().GetComponent<pb::Renderer>();
  if (!renderer) {
    pb::Log::Warning("Renderer not found for a static object " + GetPathInHierarchy(GetGameObject()));
    batchId = -1;
    return false;
  }
  // A renderer without a material still succeeds: null is numbered like other pointers, from 1 up,
  // which leaves -1 to mean no batch.
  batchId = StaticBatchingUtility::MaterialId(renderer->SharedMaterial.get());
  return true;
}

void StaticObject::Remove() {
  pb::Object::Destroy(this);
}

}  // namespace planetbot
