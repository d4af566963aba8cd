/*
 * Computes widget rects on demand from anchors, pivot and size, with nothing cached, so a changed
 * field shows in the next call. Sizes come down recursively from the root rect. Point conversions
 * walk the chain of parent rects, from the root down for screen to local and from the leaf up for
 * the other way; the root itself is handled by the canvas scale and its pivot, not by its local
 * position or scale.
 */
#include "platform/canvas/RectTransform.h"

#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace pb {

PB_REGISTER_COMPONENT(RectTransform);

// A non-nested canvas ends the chain even below another rect. Only the direct parent object is
// looked at, so one without a rect also ends it.
RectTransform* RectTransform::ParentRect() const {
  if (GetComponent<Canvas>() && !GetComponent<Canvas>()->IsNested()) return nullptr;
  GameObject* parent = GetGameObject().GetParent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  // Does not stop at the first canvas: later finds overwrite nested ones, leaving the topmost.
  for (GameObject* o = &GetGameObject(); o; o = o->GetParent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

Vector2 RectTransform::Size() const {
  Canvas* own = GetComponent<Canvas>();
  if (own && !own->IsNested() && own->RenderMode == CanvasRenderMode::ScreenSpace) return own->CanvasSize();
  RectTransform* parent = ParentRect();
  if (!parent) return SizeDelta;
  // With anchors 0 and 1 in a parent 200 wide, a SizeDelta of -20 gives 180; with equal anchors
  // the parent's size drops out.
  return (AnchorMax - AnchorMin) * parent->Size() + SizeDelta;
}

CanvasRect RectTransform::GetRect() const {
  Vector2 size = Size();
  return CanvasRect{-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPositionInParent() const {
  RectTransform* parent = ParentRect();
  if (!parent) return {0, 0};
  CanvasRect pr = parent->GetRect();
  // The pivot also picks the point between the anchors: in a parent spanning -100 to 100, anchors
  // 0.25 and 0.75 with pivot 0.5 give reference 0, with pivot 0 they give -50.
  Vector2 reference = pr.Min() + (AnchorMin + (AnchorMax - AnchorMin) * Pivot) * Vector2(pr.Width, pr.Height);
  return reference + AnchoredPosition;
}

Vector2 RectTransform::LocalScale2D() const {
  Vector3 s = GetTransform().GetLocalScale();
  return {s.x, s.y};
}

namespace {

/// The chain from the root rect down to `leaf`.
std::vector<const RectTransform*> Chain(const RectTransform& leaf) {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = &leaf; r; r = r->ParentRect()) chain.insert(chain.begin(), r);
  return chain;
}

bool OnScreenCanvas(const RectTransform& root) {
  Canvas* c = root.GetComponent<Canvas>();
  return c && c->IsActiveAndEnabled() && c->RenderMode == CanvasRenderMode::ScreenSpace && c->ScaleFactor > 0;
}

}  // namespace

// Writes localPoint only on success. On a root with pivot 0.5 and scale factor 2, a pixel 200
// right of the screen's centre becomes 100 canvas units.
bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
  auto chain = Chain(*this);
  if (!OnScreenCanvas(*chain.front())) return false;
  const Canvas& canvas = *chain.front()->GetComponent<Canvas>();
  Vector2 p = (screenPoint - Canvas::ScreenSize() * chain.front()->Pivot) / canvas.ScaleFactor;
  for (size_t i = 1; i < chain.size(); ++i) {
    Vector2 scale = chain[i]->LocalScale2D();
    if (scale.x == 0 || scale.y == 0) return false;
    p = (p - chain[i]->LocalPositionInParent()) / scale;
  }
  localPoint = p;
  return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 localPoint) const {
  auto chain = Chain(*this);
  Vector2 p = localPoint;
  // Visits the leaf first and stops before index 0, the root, whose scale is applied below.
  for (size_t i = chain.size(); i-- > 1;)
    p = chain[i]->LocalPositionInParent() + p * chain[i]->LocalScale2D();
  Canvas* canvas = chain.front()->GetComponent<Canvas>();
  float scale = canvas && canvas->ScaleFactor > 0 ? canvas->ScaleFactor : 1;
  return p * scale + Canvas::ScreenSize() * chain.front()->Pivot;
}

Vector3 RectTransform::LocalPointToWorldPoint(Vector2 localPoint) const {
  auto chain = Chain(*this);
  Vector2 p = localPoint;
  for (size_t i = chain.size(); i-- > 1;)
    p = chain[i]->LocalPositionInParent() + p * chain[i]->LocalScale2D();
  Canvas* canvas = chain.front()->GetComponent<Canvas>();
  float scale = canvas && canvas->ScaleFactor > 0 ? canvas->ScaleFactor : 1;
  // Dividing by the scale factor turns canvas units into the root object's local units: at 100, a
  // point 50 units out lies at 0.5.
  return chain.front()->GetTransform().TransformPoint(Vector3(p / scale, 0));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 local;
  return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

}  // namespace pb
