#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Marks an object whose children are searched for static objects. After batching the
/// group object goes unless it still holds children or is kept on purpose.
class StaticGroup : public pb::Component {
 public:
  /// Destroys the marker, or the whole object when it is left empty and not kept.
  void Remove();
  bool DoNotDestroy() const { return _doNotDestroy; }

  static void Describe(pb::Fields<StaticGroup>& f) { f.Field("DoNotDestroy", &StaticGroup::_doNotDestroy); }

 private:
  bool _doNotDestroy = false;
};

}  // namespace planetbot
