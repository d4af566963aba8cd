#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Developer tool: invokes `OnPress` in each frame in which its key went down.
class OnPressDo : public pb::Component {
 public:
  pb::EventList<> OnPress;

  static void Describe(pb::Fields<OnPressDo>& f) {
    f.Field("OnPress", &OnPressDo::OnPress).Field("_key", &OnPressDo::_key);
  }

 protected:
  void Update() override;

 private:
  std::string _key = "space";  ///< keyboard control name, as in "<Keyboard>/space"
  bool _wasDown = false;
};

}  // namespace planetbot
