/*
 * Looks up the reveal's elements by name and, while enabled, turns a click into a message and a
 * layout change into a bottom margin. OnEnable subscribes only if Awake got as far as RootElement,
 * so its handlers can use the elements without testing them.
 */
#include "menu/UnlockTabElements.h"

#include "menu/IUnlockTabEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(UnlockTabElements);

void UnlockTabElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "unlock-tab");
  Container = Find(*View, "unlock-tab-container");
  Background = Find(*Container, "background");
  Icon = Find(*Background, "icon");
  Bottom = Find(*Container, "bottom");
  Title = Find<pb::Label>(*Container, "title");
  Close = Find<pb::Label>(*Container, "close");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void UnlockTabElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(Container->OnClick.Subscribe([this](const pb::ClickEvent&) {
    const pb::Vector2 iconPosition = Icon->WorldBound().Center();
    GetGameObject().SendMessage<IUnlockTabEvents>(
        [iconPosition](IUnlockTabEvents& e) { e.OnCloseClick(iconPosition); });
  }));
  // The inset is read again at each geometry change, so the margin follows a resized screen.
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) {
    if (pb::UIPanel* panel = Panel())
      Bottom->SetMarginBottom(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
  }));
}

void UnlockTabElements::OnDisable() {
  // Without this, the next OnEnable would add a second set of handlers beside the first.
  _listeners.clear();
}

}  // namespace planetbot
