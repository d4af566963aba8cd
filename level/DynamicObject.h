#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Marks a rendered object of a section that stays out of batching (it moves or changes).
class DynamicObject : public pb::Component {
 public:
  void Remove();

  static void Describe(pb::Fields<DynamicObject>&) {}
};

}  // namespace planetbot
