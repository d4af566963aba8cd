#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The named elements of the feature unlock reveal ("unlock-tab"). While enabled it keeps the
/// reveal's bottom clear of the safe area and delivers a tap on it, with the icon's centre,
/// to every `IUnlockTabEvents` of its object.
class UnlockTabElements : public ViewElements {
 public:
  UnlockTabElements() : ViewElements("unlock reveal") {}

  std::shared_ptr<pb::VisualElement> View;        ///< "unlock-tab"
  std::shared_ptr<pb::VisualElement> Container;   ///< "unlock-tab-container" in the view
  std::shared_ptr<pb::VisualElement> Background;  ///< "background" in the container
  std::shared_ptr<pb::VisualElement> Icon;        ///< "icon" in the background
  std::shared_ptr<pb::VisualElement> Bottom;      ///< "bottom" in the container
  std::shared_ptr<pb::Label> Title;               ///< "title" in the container
  std::shared_ptr<pb::Label> Close;               ///< "close" in the container, the hint

  static void Describe(pb::Fields<UnlockTabElements>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
