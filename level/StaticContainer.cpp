/*
 * Gathers handles to objects, then moves those still alive under its own object, has the whole
 * subtree batched and logs a warning for each one left out. The list is emptied at the end, so a
 * second merge without new objects does nothing.
 */
#include "level/StaticContainer.h"

#include "foundation/time/HierarchyPath.h"
#include "level/StaticBatchingUtility.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StaticContainer);

void StaticContainer::AddObject(pb::GameObject& object) {
  _objectsToCombine.emplace_back(&object);
}

void StaticContainer::Combine() {
  // Checked before the empty list, so an unset id raises even when there is nothing to merge.
  if (BatchId == -1) throw pb::InvalidOperationError("BatchId is not set");
  if (_objectsToCombine.empty()) return;
  for (auto& h : _objectsToCombine)
    if (auto* o = h.Get()) o->SetParent(&GetGameObject(), true);
  StaticBatchingUtility::Combine(GetGameObject());
  // Must run before the clear, as it walks the same list.
  CheckObjects();
  _objectsToCombine.clear();
}

void StaticContainer::CheckObjects() {
  // A single object cannot form a batch, so there is nothing to check.
  if (GetGameObject().ChildCount() < 2) return;
  for (auto& h : _objectsToCombine) {
    auto* o = h.Get();
    if (!o) continue;
    auto* renderer = o->GetComponent<pb::Renderer>();
    if (!renderer)
      pb::Log::Warning("Missing renderer on " + GetPathInHierarchy(*o));
    else if (!StaticBatchingUtility::IsPartOfStaticBatch(*renderer))
      pb::Log::Warning("Failed to combine " + GetPathInHierarchy(*o));
  }
}

void StaticContainer::Remove() {
  pb::Object::Destroy(this);
}

}  // namespace planetbot
