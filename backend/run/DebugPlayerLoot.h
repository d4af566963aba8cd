#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Development aid: starts a run when a level scene is opened on its own.
class DebugPlayerLoot : public pb::Component {
 public:
  static void Describe(pb::Fields<DebugPlayerLoot>& f) { f.Field("_level", &DebugPlayerLoot::_level); }

 protected:
  void Awake() override;

 private:
  int _level = 5;  ///< global stage index, >= 0
};

}  // namespace planetbot
