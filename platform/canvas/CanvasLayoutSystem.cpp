/*
 * Collects requests for layout and carries them out in batches, from the late update hook or when
 * the pointer code asks before a hit test. A request is queued under the topmost group of its
 * unbroken chain of groups, and the rebuild runs four passes over that tree. Size watchers are
 * compared afterwards, so they see the sizes the passes have left.
 */
#include "platform/canvas/CanvasLayoutSystem.h"

#include <algorithm>

#include "platform/canvas/CanvasLayoutGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace pb {

namespace {

std::vector<CanvasLayoutGroup*> GroupsOn(const GameObject& o) {
  std::vector<CanvasLayoutGroup*> groups;
  for (auto& c : o.GetComponentList())
    if (auto* g = dynamic_cast<CanvasLayoutGroup*>(c.get()); g && g->IsActiveAndEnabled())
      groups.push_back(g);
  return groups;
}

bool HasGroup(const GameObject& o) {
  return !GroupsOn(o).empty();
}

/// The active objects of the tree under `root`, parents before children.
void Collect(GameObject& root, std::vector<GameObject*>& out) {
  if (!root.ActiveInHierarchy()) return;
  out.push_back(&root);
  for (auto& child : root.GetChildren()) Collect(*child, out);
}

template <class Pass>
void TopDown(const std::vector<GameObject*>& objects, Pass pass) {
  for (GameObject* o : objects)
    for (CanvasLayoutGroup* g : GroupsOn(*o)) pass(*g);
}

template <class Pass>
void BottomUp(const std::vector<GameObject*>& objects, Pass pass) {
  // Collect lists parents before children, so walking backwards reaches children first and a
  // parent can use inputs they have already calculated.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    for (CanvasLayoutGroup* g : GroupsOn(**it)) pass(*g);
}

}  // namespace

CanvasLayoutSystem::CanvasLayoutSystem(Engine& engine) {
  // Before the document UI's late update (1000), so a frame's rects are settled when drawn.
  engine.AddHook(FramePhase::LateUpdate, 900, [this] { RebuildPending(); });
}

CanvasLayoutSystem& CanvasLayoutSystem::Current() {
  return Engine::Current().GetSystem<CanvasLayoutSystem>();
}

void CanvasLayoutSystem::MarkLayoutForRebuild(RectTransform& rect) {
  GameObject* root = &rect.GetGameObject();
  // Climbs only while the direct parent has an enabled group; a row inside a column queues the
  // column, and repeated marks before a rebuild still queue it once.
  for (GameObject* p = root->GetParent(); p && HasGroup(*p); p = p->GetParent()) root = p;
  auto& system = Current();
  Handle<RectTransform> handle(root->GetComponent<RectTransform>());
  if (!handle) return;
  if (std::find(system._pending.begin(), system._pending.end(), handle) == system._pending.end())
    system._pending.push_back(handle);
}

void CanvasLayoutSystem::RebuildPending() {
  // A pass that calls back in returns here; its marks wait in the list for the next round.
  if (_rebuilding) return;
  _rebuilding = true;
  // A pass that marks again (a group resizing a rect another group watches) is rebuilt in
  // the same call, a bounded number of times so a group that always marks cannot hang a frame.
  for (int round = 0; round < 4 && !_pending.empty(); ++round) {
    // Taken out first so that marks made during the passes collect in an empty list. Whatever is
    // left after the fourth round stays queued for the next call.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& h : pending)
      if (RectTransform* r = h.Get()) Rebuild(*r);
  }
  _rebuilding = false;
  CheckSizes();
}

void CanvasLayoutSystem::Rebuild(RectTransform& root) {
  std::vector<GameObject*> objects;
  Collect(root.GetGameObject(), objects);
  BottomUp(objects, [](CanvasLayoutGroup& g) { g.CalculateLayoutInputHorizontal(); });
  TopDown(objects, [](CanvasLayoutGroup& g) { g.SetLayoutHorizontal(); });
  // The vertical passes follow once widths are set, so a group can base its height on the width it
  // was just given.
  BottomUp(objects, [](CanvasLayoutGroup& g) { g.CalculateLayoutInputVertical(); });
  TopDown(objects, [](CanvasLayoutGroup& g) { g.SetLayoutVertical(); });
  ++_rebuilds;
}

Subscription CanvasLayoutSystem::WatchSize(RectTransform& rect, std::function<void()> changed) {
  // The current size is stored as the baseline, so the callback first runs on a later change.
  Watch watch{std::make_shared<detail::ListenerBase>(), Handle<RectTransform>(&rect), rect.Size(),
              std::move(changed)};
  Subscription subscription(watch.Listener);
  _watches.push_back(std::move(watch));
  return subscription;
}

void CanvasLayoutSystem::CheckSizes() {
  std::erase_if(_watches, [](const Watch& w) { return !w.Listener->Alive || !w.Rect; });
  // Callbacks may add watches: walk the ones there were.
  const size_t count = _watches.size();
  for (size_t i = 0; i < count; ++i) {
    if (!_watches[i].Listener->Alive || !_watches[i].Rect) continue;
    Vector2 size = _watches[i].Rect->Size();
    if (size == _watches[i].Size) continue;
    // Stored before the call, so a callback that throws is not repeated for the same size.
    _watches[i].Size = size;
    // Called through a copy, because a callback that adds a watch can reallocate the list holding
    // the original.
    auto changed = _watches[i].Changed;
    try {
      changed();
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "rect size watcher");
    }
  }
}

}  // namespace pb
