#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/ScriptElementTargets.h"
#include "platform/ui/UIPanel.h"

namespace pb {

UISystem::UISystem(Engine& engine) : _engine(engine) {
  RegisterScriptElementTargets();
  _engine.AddHook(FramePhase::LateUpdate, 1000, [this] { Update(_engine.UnscaledDeltaTime()); });
  _pointer = _engine.GetSystem<InputSystem>().AddPointerReceiver(
      PointerLayers::Panels, [this](const PointerInput& input) { return HandlePointer(input); });
}

bool UISystem::Registered(UIPanel* panel) const {
  return std::find(_panels.begin(), _panels.end(), panel) != _panels.end();
}

bool UISystem::HandlePointer(const PointerInput& input) {
  const int id = input.PointerId;
  if (input.Phase != PointerPhase::Down) {
    if (auto pressed = _pressedPanels.find(id); pressed != _pressedPanels.end()) {
      UIPanel* panel = pressed->second;
      if (input.Phase == PointerPhase::Up) _pressedPanels.erase(pressed);
      // A panel closed during the press keeps the rest of it: nothing under it is told.
      if (!panel) return true;
      const Vector2 point = panel->ScreenToPanel(input.Position);
      if (input.Phase == PointerPhase::Up)
        panel->PointerUp(point, id);
      else
        panel->PointerMove(point, id);
      return true;
    }
  }
  const auto panels = Panels();
  for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
    UIPanel* panel = *it;
    if (!Registered(panel)) continue;  // closed by a listener of an earlier report
    const Vector2 point = panel->ScreenToPanel(input.Position);
    if (!panel->Pick(point)) continue;
    switch (input.Phase) {
      case PointerPhase::Down:
        _pressedPanels[id] = panel;
        panel->PointerDown(point, id);
        break;
      case PointerPhase::Move:
        panel->PointerMove(point, id);
        break;
      case PointerPhase::Up:
        panel->PointerUp(point, id);
        break;
    }
    return true;
  }
  return false;
}

void UISystem::Register(UIPanel* panel) {
  if (panel && std::find(_panels.begin(), _panels.end(), panel) == _panels.end()) _panels.push_back(panel);
}

void UISystem::Unregister(UIPanel* panel) {
  std::erase(_panels, panel);
  // The rest of a press on a closed panel is still its own: it reaches nothing under it.
  for (auto& [id, pressed] : _pressedPanels)
    if (pressed == panel) pressed = nullptr;
}

void UISystem::SortInto(std::vector<UIPanel*>& out) const {
  out.assign(_panels.begin(), _panels.end());
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (few panels).
  for (size_t i = 1; i < out.size(); ++i) {
    UIPanel* p = out[i];
    size_t j = i;
    for (; j > 0 && p->SortingOrder < out[j - 1]->SortingOrder; --j) out[j] = out[j - 1];
    out[j] = p;
  }
}

std::vector<UIPanel*> UISystem::Panels() const {
  std::vector<UIPanel*> out;
  SortInto(out);
  return out;
}

void UISystem::Update(float realSeconds) {
  SortInto(_pass);
  // A listener may close a document (and its panel) while another panel runs.
  for (UIPanel* p : _pass)
    if (std::find(_panels.begin(), _panels.end(), p) != _panels.end()) p->Update(realSeconds);
}

}  // namespace pb
