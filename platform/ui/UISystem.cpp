#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/UIPanel.h"

namespace pb {

UISystem::UISystem(Engine& engine) : _engine(engine) {
  _engine.AddHook(FramePhase::LateUpdate, 1000, [this] { Update(_engine.UnscaledDeltaTime()); });
}

void UISystem::Register(UIPanel* panel) {
  if (panel && std::find(_panels.begin(), _panels.end(), panel) == _panels.end()) _panels.push_back(panel);
}

void UISystem::Unregister(UIPanel* panel) {
  std::erase(_panels, panel);
}

std::vector<UIPanel*> UISystem::Panels() const {
  auto out = _panels;
  std::stable_sort(out.begin(), out.end(),
                   [](UIPanel* a, UIPanel* b) { return a->SortingOrder < b->SortingOrder; });
  return out;
}

void UISystem::Update(float realSeconds) {
  // A listener may close a document (and its panel) while another panel runs.
  for (UIPanel* p : Panels())
    if (std::find(_panels.begin(), _panels.end(), p) != _panels.end()) p->Update(realSeconds);
}

}  // namespace pb
