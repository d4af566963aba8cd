/*
 * Runs one tree of elements against the current screen: it converts between screen pixels and
 * panel units, lays the tree out, steps transitions and routes pointer input. A frame goes through
 * Update, which advances the transitions, tells their ends and then runs layout and geometry
 * events. Pointer input picks a target from the laid out bounds, then raises the event on the
 * target and its ancestors up to the root. Listeners may change the tree at nearly every step, so
 * dispatches hold shared pointers while the maps and the animating list hold weak ones.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Preferences.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/VisualElement.h"

namespace pb {

namespace {

// Keeps the elements of a dispatch alive while listeners edit the tree.
std::vector<std::shared_ptr<VisualElement>> PathToRoot(VisualElement& target) {
  // The target comes first and the root last, which is the order in which events bubble. Every
  // element on the way must be owned by a shared_ptr, or shared_from_this throws.
  std::vector<std::shared_ptr<VisualElement>> path;
  for (VisualElement* e = &target; e; e = e->GetParent()) path.push_back(e->shared_from_this());
  return path;
}

bool TakesPointer(const VisualElement& e) {
  const ResolvedStyle& s = e.Resolved();
  return s.Picking == PickingMode::Position && s.Visibility == VisibilityStyle::Visible;
}

}  // namespace

// Searches depth first and tests the children before the element itself, last child first, so the
// later sibling wins where two overlap. An element that ignores pointers can still have a child
// that is hit, but one with display none hides its whole subtree.
VisualElement* UIPanel::PickIn(VisualElement& e, Vector2 point) {
  if (e.Resolved().Display == DisplayStyle::None) return nullptr;
  // Only a clipping element cuts the search short. Without clipping, a child that sticks out of
  // its parent can still be hit there.
  if (e._clipsChildren && !e.WorldBound().Contains(point)) return nullptr;
  const auto& children = e.HierarchyChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (VisualElement* hit = PickIn(**it, point)) return hit;
  if (TakesPointer(e) && e.WorldBound().Contains(point)) return &e;
  return nullptr;
}

UIPanel::UIPanel() : _root(std::make_shared<VisualElement>()) {
  _root->SetName("root");
  _root->AddClass("root");
  _root->_panel = this;
  // The root spans the screen; what lies outside every element passes through.
  _root->SetPickingMode(PickingMode::Ignore);
}

UIPanel::~UIPanel() {
  // Others may hold the root through Root() and outlive the panel, so the back pointer must be
  // cleared.
  _root->_panel = nullptr;
}

float UIPanel::ScaleFactor() const {
  return Mathf::MatchedScale(
      {static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())},
      {Settings.ReferenceWidth, Settings.ReferenceHeight}, Settings.Match);
}

Vector2 UIPanel::Size() const {
  float s = ScaleFactor();
  return {static_cast<float>(Device::ScreenWidth()) / s, static_cast<float>(Device::ScreenHeight()) / s};
}

// The y axis flips here. With a scale factor of 2 on a screen 3840 pixels high, the pixel (200,
// 3800) becomes the panel point (100, 20).
Vector2 UIPanel::ScreenToPanel(Vector2 p) const {
  float s = ScaleFactor();
  return {p.x / s, (static_cast<float>(Device::ScreenHeight()) - p.y) / s};
}

Vector2 UIPanel::PanelToScreen(Vector2 p) const {
  float s = ScaleFactor();
  return {p.x * s, static_cast<float>(Device::ScreenHeight()) - p.y * s};
}

float UIPanel::ScreenToPanelLength(float pixels) const {
  return pixels / ScaleFactor();
}

// The safe area is measured from the bottom of the screen, so its top edge is Y + Height. On a
// screen 2400 high with Y 60, Height 2220 and a scale of 2, the top inset is 60 and the bottom
// inset 30.
float UIPanel::SafeAreaTopInset() const {
  SafeArea a = Device::GetSafeArea();
  return ScreenToPanelLength(static_cast<float>(Device::ScreenHeight()) - (a.Y + a.Height));
}

float UIPanel::SafeAreaBottomInset() const {
  return ScreenToPanelLength(Device::GetSafeArea().Y);
}

void UIPanel::Update(float realSeconds) {
  std::vector<TransitionEndEvent> ended;
  // Held until the ends are told: a listener may remove an element whose end is still to come.
  std::vector<std::shared_ptr<VisualElement>> animating;
  for (auto& w : _animating)
    if (auto e = w.lock()) animating.push_back(std::move(e));
  // Emptied before the transitions advance and refilled below with those still running. Finished
  // elements and those that left the panel drop out that way.
  _animating.clear();
  for (auto& e : animating)
    if (e->Panel() == this) e->AdvanceTransitions(realSeconds, ended);
  for (auto& e : animating)
    if (e->HasRunningTransitions() && e->Panel() == this) AddAnimating(*e);
  // Told after the list is rebuilt, so an element that a listener adds stays in it for the next
  // call. Layout comes last and sees what the listeners changed.
  DispatchTransitionEnds(ended);
  RunLayout();
}

void UIPanel::FinishTransitions() {
  // Listeners of a transition end may start new transitions; finish those too, within reason.
  for (int round = 0; round < 16 && !_animating.empty(); ++round) Update(1e6f);
}

void UIPanel::AddAnimating(VisualElement& element) {
  // An expired entry locks to null and never matches, so it does no harm until Update drops it.
  for (auto& w : _animating)
    if (w.lock().get() == &element) return;
  _animating.push_back(element.weak_from_this());
}

void UIPanel::RunLayout() {
  // Geometry listeners often resize elements (safe-area spacers); settle within a few passes.
  for (int pass = 0; pass < 4; ++pass) {
    UILayout::Run(*_root, Size());
    // The last allowed pass may still raise changes, and whatever its listeners resize waits for
    // the next RunLayout.
    if (!DispatchGeometry()) break;
  }
}

bool UIPanel::DispatchGeometry() {
  SafeArea safe = Device::GetSafeArea();
  float safeNow[4] = {safe.X, safe.Y, safe.Width, safe.Height};
  // A new safe area counts as a geometry change of the root: the screens re-read it then.
  bool screenChanged = Device::ScreenWidth() != _lastScreenWidth ||
                       Device::ScreenHeight() != _lastScreenHeight ||
                       !std::equal(safeNow, safeNow + 4, _lastSafe);
  _lastScreenWidth = Device::ScreenWidth();
  _lastScreenHeight = Device::ScreenHeight();
  std::copy(safeNow, safeNow + 4, _lastSafe);

  // Changes are gathered first and raised after the walk, so listeners can add or remove elements
  // without disturbing the traversal.
  struct Pass {
    std::vector<std::pair<std::shared_ptr<VisualElement>, GeometryChangedEvent>> Changes;
    VisualElement* Root;
    bool ScreenChanged;
  } pass{{}, _root.get(), screenChanged};
  // One reference captured: the visitor fits a std::function without a heap block.
  auto collect = [&pass](VisualElement& e) {
    if (e._layout != e._notifiedLayout || (&e == pass.Root && pass.ScreenChanged)) {
      pass.Changes.push_back({e.shared_from_this(), GeometryChangedEvent{e._notifiedLayout, e._layout, &e}});
      // Recorded before the listeners run, so the next pass compares against the layout this event
      // reports.
      e._notifiedLayout = e._layout;
    }
    return false;
  };
  collect(*_root);
  _root->Visit(collect);
  for (auto& [e, ev] : pass.Changes) e->OnGeometryChanged.Raise(ev);
  // A new screen or safe area alone also returns true, which gives the listeners' edits another
  // layout pass.
  return !pass.Changes.empty();
}

void UIPanel::DispatchTransitionEnds(std::vector<TransitionEndEvent>& ended) {
  for (auto& ev : ended) {
    if (ev.Target->Panel() != this) continue;  // removed by an earlier listener
    auto path = PathToRoot(*ev.Target);
    for (auto& e : path) {
      ev.CurrentTarget = e.get();
      e->OnTransitionEnd.Raise(ev);
    }
  }
}

VisualElement* UIPanel::Pick(Vector2 point) const {
  return PickIn(*_root, point);
}

void UIPanel::SetCapture(int pointerId, VisualElement* element) {
  if (element)
    _captures[pointerId] = element->weak_from_this();
  else
    _captures.erase(pointerId);
}

// Gives null when the captured element is gone or has left this panel, so callers fall back to
// picking by position.
VisualElement* UIPanel::Capture(int pointerId) const {
  auto it = _captures.find(pointerId);
  if (it == _captures.end()) return nullptr;
  auto e = it->second.lock();
  return e && e->Panel() == this ? e.get() : nullptr;
}

void UIPanel::DispatchPointer(VisualElement& target, int pointerId, Vector2 point,
                              pb::Event<const PointerEvent&> VisualElement::*event) {
  // The path is fixed before the first listener runs, so an ancestor is still told even if a
  // listener detaches the target meanwhile.
  auto path = PathToRoot(target);
  PointerEvent ev;
  ev.PointerId = pointerId;
  ev.Position = point;
  ev.Target = &target;
  for (auto& e : path) {
    ev.CurrentTarget = e.get();
    ev.LocalPosition = e->WorldToLocal(point);
    ((*e).*event).Raise(ev);
  }
}

void UIPanel::DispatchClick(VisualElement& target, int pointerId, Vector2 point) {
  auto path = PathToRoot(target);
  ClickEvent ev;
  ev.PointerId = pointerId;
  ev.Position = point;
  ev.Target = &target;
  for (auto& e : path) {
    ev.CurrentTarget = e.get();
    ev.LocalPosition = e->WorldToLocal(point);
    e->OnClick.Raise(ev);
  }
}

VisualElement* UIPanel::PointerDown(Vector2 point, int pointerId) {
  VisualElement* target = Pick(point);
  // The old press is forgotten even when nothing is hit or the target is disabled, so a later
  // release cannot pair with it.
  _pressed.erase(pointerId);
  if (!target || !target->EnabledInHierarchy()) return nullptr;
  auto keep = target->shared_from_this();
  _pressed[pointerId] = keep;
  DispatchPointer(*target, pointerId, point, &VisualElement::OnPointerDown);
  return target;
}

VisualElement* UIPanel::PointerMove(Vector2 point, int pointerId) {
  // A captured pointer keeps reporting to its element wherever the point lies.
  VisualElement* target = Capture(pointerId);
  if (!target) target = Pick(point);
  if (!target || !target->EnabledInHierarchy()) return nullptr;
  auto keep = target->shared_from_this();
  DispatchPointer(*target, pointerId, point, &VisualElement::OnPointerMove);
  return target;
}

VisualElement* UIPanel::PointerUp(Vector2 point, int pointerId) {
  VisualElement* captured = Capture(pointerId);
  // Picked before any listener runs. The release goes to the capturing element if there is one,
  // but the click is judged by the element under the point.
  VisualElement* under = Pick(point);
  VisualElement* target = captured ? captured : under;
  std::shared_ptr<VisualElement> pressed;
  if (auto it = _pressed.find(pointerId); it != _pressed.end()) pressed = it->second.lock();
  _pressed.erase(pointerId);
  if (!target || !target->EnabledInHierarchy()) {
    SetCapture(pointerId, nullptr);
    return nullptr;
  }
  auto keep = target->shared_from_this();
  std::shared_ptr<VisualElement> underKeep = under ? under->shared_from_this() : nullptr;
  DispatchPointer(*target, pointerId, point, &VisualElement::OnPointerUp);
  // Released only after the dispatch, so listeners of the release still find the capture in place.
  SetCapture(pointerId, nullptr);
  // A click needs the press and the release on the same element, still enabled and shown.
  if (pressed && underKeep && pressed == underKeep && pressed->Panel() == this &&
      pressed->EnabledInHierarchy() && pressed->IsDisplayedInHierarchy())
    DispatchClick(*pressed, pointerId, point);
  return target;
}

// Skips picking, so an element lying over this one does not block the click.
bool UIPanel::Click(VisualElement& element, int pointerId) {
  if (element.Panel() != this || !element.IsDisplayedInHierarchy() || !element.EnabledInHierarchy() ||
      element.Resolved().Visibility != VisibilityStyle::Visible)
    return false;
  auto keep = element.shared_from_this();
  Vector2 point = element.WorldBound().Center();
  // Drops a press still open for this pointer, so that its later release does not click as well.
  _pressed.erase(pointerId);
  DispatchPointer(element, pointerId, point, &VisualElement::OnPointerDown);
  DispatchPointer(element, pointerId, point, &VisualElement::OnPointerUp);
  SetCapture(pointerId, nullptr);
  // Checked again because the listeners just told may have disabled or hidden the element. The
  // result is still true then, as the press and release were sent.
  if (element.EnabledInHierarchy() && element.IsDisplayedInHierarchy())
    DispatchClick(element, pointerId, point);
  return true;
}

}  // namespace pb
