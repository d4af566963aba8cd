#include "hud/MaterialsNotificationElements.h"

#include "hud/IMaterialsNotificationEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MaterialsNotificationElements);

void MaterialsNotificationElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "material-notification");
  Icon = Find(*View, "icon");
  Thumbnail = Find(*View, "thumbnail");
  TextLabel = Find<pb::Label>(*View, "label");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void MaterialsNotificationElements::OnEnable() {
  if (!RootElement) return;
  _transitionListener = View->OnTransitionEnd.Subscribe([this](const pb::TransitionEndEvent& e) {
    // The view's own transitions, not those of its children passing by.
    if (e.Target != View.get() || e.CurrentTarget != View.get()) return;
    GetGameObject().SendMessage<IMaterialsNotificationEvents>(
        [](IMaterialsNotificationEvents& events) { events.OnViewTransitionEnd(); });
  });
}

void MaterialsNotificationElements::OnDisable() {
  _transitionListener.Reset();
}

}  // namespace planetbot
