#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// Holds a tab's place until its screen is built: shows the named view of the menu document
/// while its tab is selected and hides it otherwise, so the tab bar can be walked end to end.
class PlayViewStandIn : public pb::Component {
 public:
  /// The listener of the menu's `OnTabSelected`.
  void OnTabSelected(int index);

  static void Describe(pb::Fields<PlayViewStandIn>& f) {
    f.Field("_view", &PlayViewStandIn::_view).Field("_tabIndex", &PlayViewStandIn::_tabIndex);
    f.Method("OnTabSelected", &PlayViewStandIn::OnTabSelected);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string _view = "play-view";  ///< element name in the menu document
  int _tabIndex = 1;
  std::shared_ptr<pb::VisualElement> _element;
};

}  // namespace planetbot
