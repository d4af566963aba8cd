/*
 * Shows and hides the notice through its canvas group's alpha alone, leaving the object active.
 */
#include "hud/WorkbenchLocked.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorkbenchLocked);

void WorkbenchLocked::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void WorkbenchLocked::Start() {
  Hide();
  // Appends to the text set in content, so "Level " becomes "Level 1".
  if (auto* label = _lockedText.Get()) label->Text += "1";
}

void WorkbenchLocked::Show() {
  if (auto* g = _canvasGroup.Get()) g->Alpha = 1;
}

void WorkbenchLocked::Hide() {
  if (auto* g = _canvasGroup.Get()) g->Alpha = 0;
}

}  // namespace planetbot
