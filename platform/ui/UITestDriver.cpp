/*
 * Plays the user's part in a UI test by acting on the running engine's panels directly; the driver
 * stores nothing but its engine reference. Name lookups go through Find, Get turns a miss into an
 * exception, and Click and the readers build on Get. Pointer calls choose a panel by point, except
 * that moves and releases go first to a panel holding the pointer's capture. Layout and
 * FinishTransitions run over every panel.
 */
#include "platform/ui/UITestDriver.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/VisualElement.h"

namespace pb {

UITestDriver::UITestDriver(Engine& engine) : _engine(engine) {}

std::vector<UIPanel*> UITestDriver::PanelsTopFirst() const {
  auto panels = const_cast<Engine&>(_engine).GetSystem<UISystem>().Panels();
  // The list is a local copy, so reversing it leaves the UI system's own order alone.
  std::reverse(panels.begin(), panels.end());
  return panels;
}

void UITestDriver::SetScreen(int width, int height) {
  Device::SetScreen(width, height);
  Layout();
}

void UITestDriver::SetSafeArea(SafeArea area) {
  Device::SetSafeArea(area);
  Layout();
}

void UITestDriver::Layout() {
  for (UIPanel* p : PanelsTopFirst()) p->RunLayout();
}

void UITestDriver::FinishTransitions() {
  for (UIPanel* p : PanelsTopFirst()) p->FinishTransitions();
}

std::shared_ptr<VisualElement> UITestDriver::Find(std::string_view name) const {
  for (UIPanel* p : PanelsTopFirst()) {
    // Q looks only below the root, so the root's own name is tested separately.
    if (p->Root()->GetName() == name) return p->Root();
    if (auto e = p->Root()->Q(name)) return e;
  }
  return nullptr;
}

VisualElement& UITestDriver::Get(std::string_view name) const {
  auto e = Find(name);
  if (!e) throw ArgumentError("No element named \"" + std::string(name) + "\" in any running UI document.");
  // The reference lasts as long as the tree holds the element; the local pointer ends here.
  return *e;
}

bool UITestDriver::Click(std::string_view name) {
  VisualElement& e = Get(name);
  UIPanel* p = e.Panel();
  return p && p->Click(e);
}

UIPanel* UITestDriver::PanelAt(Vector2 point) const {
  for (UIPanel* p : PanelsTopFirst())
    if (p->Pick(point)) return p;
  return nullptr;
}

VisualElement* UITestDriver::PointerDown(Vector2 point, int pointerId) {
  // A press goes by the point alone; captures are not looked at here.
  UIPanel* p = PanelAt(point);
  return p ? p->PointerDown(point, pointerId) : nullptr;
}

VisualElement* UITestDriver::PointerMove(Vector2 point, int pointerId) {
  // A captured pointer belongs to its panel wherever it goes.
  for (UIPanel* p : PanelsTopFirst())
    if (p->Capture(pointerId)) return p->PointerMove(point, pointerId);
  UIPanel* p = PanelAt(point);
  return p ? p->PointerMove(point, pointerId) : nullptr;
}

VisualElement* UITestDriver::PointerUp(Vector2 point, int pointerId) {
  for (UIPanel* p : PanelsTopFirst())
    if (p->Capture(pointerId)) return p->PointerUp(point, pointerId);
  UIPanel* p = PanelAt(point);
  return p ? p->PointerUp(point, pointerId) : nullptr;
}

Vector2 UITestDriver::PointOf(std::string_view name, Vector2 offset) const {
  return Get(name).WorldBound().Center() + offset;
}

void UITestDriver::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
  PointerDown(from, pointerId);
  // At least one step keeps the division below from being by zero. From x 0 to 100 in 4 steps, the
  // moves land on 25, 50, 75 and 100, and the release follows at 100.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i)
    PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
  PointerUp(to, pointerId);
}

const ResolvedStyle& UITestDriver::Style(std::string_view name) const {
  return Get(name).Resolved();
}

std::vector<std::string> UITestDriver::Classes(std::string_view name) const {
  return Get(name).GetClasses();
}

std::string UITestDriver::Text(std::string_view name) const {
  auto label = dynamic_cast<const Label*>(&Get(name));
  return label ? label->GetText() : std::string();
}

}  // namespace pb
