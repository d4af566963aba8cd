#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Marks a rendered object of a section to be merged into its material's batch.
class StaticObject : public pb::Component {
 public:
  /// The batch of the object's shared material; false (and a warning) without a renderer.
  bool TryGetBatchID(int& batchId) const;
  void Remove();

  static void Describe(pb::Fields<StaticObject>&) {}
};

}  // namespace planetbot
