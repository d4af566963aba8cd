/*
 * Answers two questions for input scripts: where a named element is and whether it can be seen,
 * and which named element lies under a screen point. Registration hands both lookups to
 * `ScriptTargets`. They walk the panels topmost first and keep no state between calls, so an
 * answer describes the elements at the moment of asking. Visibility is judged in panel
 * coordinates; screen coordinates appear only in the centre handed out and the point taken in.
 */
#include "platform/ui/ScriptElementTargets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/input/ScriptTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/VisualElement.h"

namespace pb {

namespace {

std::vector<UIPanel*> PanelsTopFirst() {
  auto panels = Engine::Current().GetSystem<UISystem>().Panels();
  std::reverse(panels.begin(), panels.end());
  return panels;
}

// Empty names are dropped, so "a//b/" gives a and b, and an empty path gives no names.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) names.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return names;
}

bool Contains(const UIRect& r, Vector2 p) {
  return p.x >= r.X && p.y >= r.Y && p.x <= r.X + r.Width && p.y <= r.Y + r.Height;
}

ScriptTarget Describe(UIPanel& panel, VisualElement& element) {
  ScriptTarget target;
  target.Found = true;
  if (auto* label = dynamic_cast<Label*>(&element)) {
    target.HasText = true;
    target.Text = label->GetText();
  }
  float opacity = 1;
  target.Settled = true;
  // An ancestor can hide the element, so the whole parent chain is checked. Opacities multiply:
  // 0.5 inside 0.5 leaves 0.25, and a single 0 gives 0.
  for (VisualElement* e = &element; e; e = e->GetParent()) {
    const ResolvedStyle& style = e->Resolved();
    if (style.Display == DisplayStyle::None) {
      target.Seen = "display none" + (e == &element ? std::string() : " on \"" + e->GetName() + "\"");
      return target;
    }
    if (style.Visibility == VisibilityStyle::Hidden) {
      target.Seen = "hidden" + (e == &element ? std::string() : " on \"" + e->GetName() + "\"");
      return target;
    }
    opacity *= style.Opacity;
    if (e->HasRunningTransitions()) target.Settled = false;
  }
  if (opacity <= 0) {
    target.Seen = "opacity 0";
    return target;
  }
  const UIRect bound = element.WorldBound();
  if (bound.Width <= 0 || bound.Height <= 0) {
    target.Seen = "an empty bound";
    return target;
  }
  const Vector2 centre(bound.X + bound.Width / 2, bound.Y + bound.Height / 2);
  const Vector2 size = panel.Size();
  if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y) {
    target.Seen = "its centre off screen";
    return target;
  }
  // Scroll views can be nested: an element inside the inner viewport may still be scrolled out of
  // the outer one.
  for (VisualElement* e = element.GetParent(); e; e = e->GetParent())
    if (auto* scroll = dynamic_cast<ScrollView*>(e)) {
      auto viewport = scroll->Q(ScrollView::ViewportName);
      if (viewport && !Contains(viewport->WorldBound(), centre)) {
        target.Seen = "scrolled out of view";
        return target;
      }
    }
  target.Shown = true;
  target.Centre = panel.PanelToScreen(centre);
  target.Seen = target.Settled ? "shown" : "shown, in transition";
  return target;
}

// The first panel holding the whole path decides, even when the element there is hidden; the
// panels below are then not searched.
ScriptTarget Resolve(const std::string& path) {
  const std::vector<std::string> names = Split(path);
  for (UIPanel* panel : PanelsTopFirst()) {
    if (names.empty()) break;
    std::shared_ptr<VisualElement> at = panel->Root()->Q(names[0]);
    for (size_t i = 1; at && i < names.size(); ++i) at = at->Q(names[i]);
    if (at) return Describe(*panel, *at);
  }
  ScriptTarget target;
  target.Seen = "not found";
  return target;
}

std::string PickAt(Vector2 screenPoint) {
  for (UIPanel* panel : PanelsTopFirst()) {
    VisualElement* picked = panel->Pick(panel->ScreenToPanel(screenPoint));
    // A hit on nothing, or on the bare root, lets the panel below be tried.
    if (!picked || picked == panel->Root().get()) continue;
    for (VisualElement* e = picked; e; e = e->GetParent())
      if (!e->GetName().empty()) return e->GetName();
  }
  return {};
}

}  // namespace

void RegisterScriptElementTargets() {
  ScriptTargets::SetElementResolver(Resolve, PickAt);
}

}  // namespace pb
