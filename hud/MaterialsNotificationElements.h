#pragma once

#include <memory>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The named elements of the material toast ("material-notification"); while enabled the
/// ends of the view's own style transitions go to every `IMaterialsNotificationEvents` of
/// its object.
class MaterialsNotificationElements : public ViewElements {
 public:
  MaterialsNotificationElements() : ViewElements("material toast") {}

  std::shared_ptr<pb::VisualElement> View;       ///< "material-notification"
  std::shared_ptr<pb::VisualElement> Icon;       ///< "icon"
  std::shared_ptr<pb::VisualElement> Thumbnail;  ///< "thumbnail"
  std::shared_ptr<pb::Label> TextLabel;          ///< "label"

  static void Describe(pb::Fields<MaterialsNotificationElements>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  pb::Subscription _transitionListener;
};

}  // namespace planetbot
