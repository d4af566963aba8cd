#include "hud/ViewElements.h"

#include "platform/core/GameObject.h"

namespace planetbot {

std::shared_ptr<pb::VisualElement> ViewElements::FindRoot() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document)
    throw pb::InvalidOperationError(std::string("The ") + _screen +
                                    " needs a UI document on its object or a parent.");
  _document = document;
  return document->RootPointer();
}

void ViewElements::ApplySafeArea(pb::VisualElement* top, pb::VisualElement* bottom) const {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  if (top) top->SetHeight(pb::StyleLength::Px(panel->SafeAreaTopInset()));
  if (bottom) bottom->SetHeight(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

}  // namespace planetbot
