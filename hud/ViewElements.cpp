/*
 * Finds the UI document for a screen's elements, sizes its safe-area spacers and filters
 * transition events. Panel() reads the document that FindRoot stores, so the spacer sizing does
 * nothing until FindRoot has succeeded.
 */
#include "hud/ViewElements.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace planetbot {

std::shared_ptr<pb::VisualElement> ViewElements::FindRoot() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document)
    throw pb::InvalidOperationError(std::string("The ") + _screen +
                                    " needs a UI document on its object or a parent.");
  _document = document;
  return document->RootPointer();
}

// Either spacer may be null and is skipped. The heights are set once per call, so changed insets
// need another call.
void ViewElements::ApplySafeArea(pb::VisualElement* top, pb::VisualElement* bottom) const {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  if (top) top->SetHeight(pb::StyleLength::Px(panel->SafeAreaTopInset()));
  if (bottom) bottom->SetHeight(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

// RootElement must be set before this is called. The listener keeps references to both spacers and
// to this component, so all three must outlive the subscription. A top inset of 40 gives a top
// spacer of 148.
pb::Subscription ViewElements::FollowSheetSafeArea(pb::VisualElement& top, pb::VisualElement& bottom) {
  constexpr float resourceBarHeight = 108;
  return RootElement->OnGeometryChanged.Subscribe([this, &top, &bottom](const pb::GeometryChangedEvent&) {
    pb::UIPanel* panel = Panel();
    if (!panel) return;
    top.SetHeight(pb::StyleLength::Px(panel->SafeAreaTopInset() + resourceBarHeight));
    bottom.SetHeight(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
  });
}

pb::Subscription ViewElements::OnOwnTransitionEnd(pb::VisualElement& element, std::function<void()> then) {
  return element.OnTransitionEnd.Subscribe(
      [&element, then = std::move(then)](const pb::TransitionEndEvent& e) {
        if (e.Target == &element) then();
      });
}

}  // namespace planetbot
