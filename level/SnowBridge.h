#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A bridge that collapses once into tumbling debris.
class SnowBridge : public pb::Component {
 public:
  /// Once: removes the bridge and throws its debris; later calls do nothing.
  void Collapse();
  bool Collapsed() const { return _collapsed; }

  static void Describe(pb::Fields<SnowBridge>& f) {
    f.Field("_bridge", &SnowBridge::_bridge).Field("_shatterTemplate", &SnowBridge::_shatterTemplate);
    f.Method("Collapse", &SnowBridge::Collapse);
  }

 private:
  pb::Handle<pb::GameObject> _bridge;
  pb::Prefab _shatterTemplate;  ///< debris carrying a `Collapse`; optional
  bool _collapsed = false;
};

}  // namespace planetbot
