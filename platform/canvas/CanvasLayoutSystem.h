#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pb {

class Engine;
class RectTransform;

/// Rebuilds the canvas layouts that were marked, at most once per frame (in the late update,
/// before the document UI), and before the canvas event system hit-tests a pointer, so a
/// press always meets the rects as they will be drawn. It also tells watchers when the size
/// of a watched rect changes (checked at the same moments, after the rebuild).
class CanvasLayoutSystem {
 public:
  explicit CanvasLayoutSystem(Engine& engine);
  CanvasLayoutSystem(const CanvasLayoutSystem&) = delete;
  CanvasLayoutSystem& operator=(const CanvasLayoutSystem&) = delete;

  /// The running engine's system.
  static CanvasLayoutSystem& Current();

  /// Marks the layout that `rect` belongs to: the topmost layout group above it in an
  /// unbroken chain (the groups on its parent, that parent's parent, ...) or its own.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// Runs the pending rebuilds now, then the size checks.
  void RebuildPending();
  /// Calls `changed` whenever the size of `rect` differs from the last check (first check:
  /// after the next rebuild). Ends when the subscription goes or the rect is destroyed.
  Subscription WatchSize(RectTransform& rect, std::function<void()> changed);
  int RebuildCount() const { return _rebuilds; }

 private:
  struct Watch {
    std::shared_ptr<detail::ListenerBase> Listener;
    Handle<RectTransform> Rect;
    Vector2 Size;
    std::function<void()> Changed;
  };

  void Rebuild(RectTransform& root);
  void CheckSizes();

  std::vector<Handle<RectTransform>> _pending;
  std::vector<Watch> _watches;
  int _rebuilds = 0;
  bool _rebuilding = false;
};

}  // namespace pb
