#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// One batch of a section: the static objects that share one material.
class StaticContainer : public pb::Component {
 public:
  int BatchId = -1;  ///< the shared material's id; -1 until set

  void AddObject(pb::GameObject& object);
  /// Moves the added objects under this object and merges them. Raises "BatchId is not set"
  /// while `BatchId` is -1.
  void Combine();
  /// Warns about added objects that did not end up in the batch.
  void CheckObjects();
  /// Destroys this component; its object keeps the batched children.
  void Remove();

  int ObjectCount() const { return static_cast<int>(_objectsToCombine.size()); }

  static void Describe(pb::Fields<StaticContainer>& f) { f.Field("BatchId", &StaticContainer::BatchId); }

 private:
  std::vector<pb::Handle<pb::GameObject>> _objectsToCombine;
};

}  // namespace planetbot
