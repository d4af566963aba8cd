#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class StaticContainer;
class StaticGroup;

/// Root of one section's batching: merges the marked static objects below it into one
/// container per shared material, then removes every marker. Combines at most once.
class StaticBatch : public pb::Component {
 public:
  void Combine();
  bool Combined() const { return _combined; }

  static void Describe(pb::Fields<StaticBatch>& f) {
    f.Field("CombineOnStart", &StaticBatch::_combineOnStart);
  }

 protected:
  void Start() override;

 private:
  void CreateContainers(pb::GameObject& root);
  StaticContainer& FindContainer(int batchId);
  void RemoveGroups();

  bool _combineOnStart = false;
  bool _combined = false;
  std::vector<pb::Handle<StaticContainer>> _containers;
  std::vector<pb::Handle<StaticGroup>> _groups;
};

}  // namespace planetbot
