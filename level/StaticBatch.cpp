/*
 * Merges the marked static objects below this one into one container per batch id, once.
 * CreateContainers walks the children and hands each marked object to the container FindContainer
 * returns; Combine then merges the containers, and RemoveGroups lifts the group objects up to this
 * object. _containers and _groups hold working data for that single run and end up empty.
 */
#include "level/StaticBatch.h"

#include "foundation/time/HierarchyPath.h"
#include "level/DynamicObject.h"
#include "level/StaticContainer.h"
#include "level/StaticGroup.h"
#include "level/StaticObject.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StaticBatch);

void StaticBatch::Start() {
  if (_combineOnStart) Combine();
}

void StaticBatch::Combine() {
  if (_combined) return;
  _combined = true;
  _containers.clear();
  _groups.clear();
  CreateContainers(GetGameObject());
  for (auto& h : _containers) {
    if (auto* c = h.Get()) {
      c->Combine();
      // The container component has done its work once its objects are combined.
      c->Remove();
    }
  }
  RemoveGroups();
  _containers.clear();
  _groups.clear();
}

void StaticBatch::CreateContainers(pb::GameObject& root) {
  // Copy: batching reparents children while we walk.
  std::vector<pb::Handle<pb::GameObject>> children;
  for (auto& c : root.GetChildren()) children.emplace_back(c.get());
  for (auto& h : children) {
    pb::GameObject* child = h.Get();
    // A child may have gone, or be due to go, since the copy was taken.
    if (!child || child->IsDestroyRequested()) continue;
    // The first matching case wins, and only groups are descended into: children of a StaticObject
    // or DynamicObject are not visited.
    if (auto* group = child->GetComponent<StaticGroup>()) {
      CreateContainers(*child);
      _groups.emplace_back(group);
    } else if (auto* marker = child->GetComponent<StaticObject>()) {
      int batchId = -1;
      // An object that yields no batch id is left out of the batches, yet still loses its marker.
      if (marker->TryGetBatchID(batchId)) FindContainer(batchId).AddObject(*child);
      marker->Remove();
    } else if (auto* dynamic = child->GetComponent<DynamicObject>()) {
      dynamic->Remove();
    } else if (child->GetComponent<pb::Renderer>()) {
      pb::Log::Warning("Missing StaticObject or StaticGroup on " + GetPathInHierarchy(*child));
    }
  }
}

StaticContainer& StaticBatch::FindContainer(int batchId) {
  for (auto& h : _containers)
    if (auto* c = h.Get(); c && c->BatchId == batchId) return *c;
  // The number in the name is the creation order, not the batch id: the first container is Batch_1
  // even for id 7. The object becomes a child of this one during the walk, which does not visit it
  // because it runs over a copy.
  auto* object = pb::Engine::Current().CreateGameObject("Batch_" + std::to_string(_containers.size() + 1),
                                                        &GetGameObject());
  auto* container = object->AddComponent<StaticContainer>();
  container->BatchId = batchId;
  _containers.emplace_back(container);
  return *container;
}

void StaticBatch::RemoveGroups() {
  // All groups are moved before any group component is removed, since the component is the way to
  // its object.
  for (auto& h : _groups)
    if (auto* g = h.Get()) g->GetGameObject().SetParent(&GetGameObject(), true);
  for (auto& h : _groups)
    if (auto* g = h.Get()) g->Remove();
}

}  // namespace planetbot
