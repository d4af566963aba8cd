/*
 * Keeps a sheet's container and its optional overlay in step with one hidden flag, acting only
 * when that flag changes.
 */
#include "menu/PopupSheet.h"

#include "menu/OverlayController.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

bool PopupSheet::Show(pb::VisualElement& container, OverlayController* overlay) {
  if (!_hidden) return false;
  _hidden = false;
  container.SetDisplay(pb::DisplayStyle::Flex);
  container.SetTranslatePercent(0, 0);
  if (overlay) overlay->Show();
  return true;
}

bool PopupSheet::Hide(pb::VisualElement& container, OverlayController* overlay) {
  if (_hidden) return false;
  _hidden = true;
  container.SetTranslatePercent(0, 100);
  if (overlay) overlay->Hide();
  return true;
}

void PopupSheet::OnTransitionEnd(pb::VisualElement& container) const {
  // A sheet shown again during its slide out has already cleared _hidden, so it stays in the
  // layout.
  if (_hidden) container.SetDisplay(pb::DisplayStyle::None);
}

}  // namespace planetbot
