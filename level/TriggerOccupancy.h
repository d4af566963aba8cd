#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace planetbot {

/// The colliders inside a trigger volume, each held by handle: one that is destroyed or
/// disabled inside stops counting even when no exit reached the volume, and the first of
/// two leaving does not empty it.
class TriggerOccupancy {
 public:
  void Enter(pb::Collider& collider) {
    Prune();
    if (std::none_of(_inside.begin(), _inside.end(), [&](const auto& h) { return h.Is(&collider); }))
      _inside.emplace_back(&collider);
  }
  void Exit(pb::Collider& collider) {
    std::erase_if(_inside, [&](const pb::Handle<pb::Collider>& h) { return h.Is(&collider) || !h; });
  }
  /// Some live, enabled collider is inside.
  bool Occupied() const {
    return std::any_of(_inside.begin(), _inside.end(), [](const pb::Handle<pb::Collider>& h) {
      auto* c = h.Get();
      return c && c->IsActiveAndEnabled();
    });
  }
  void Clear() { _inside.clear(); }

 private:
  void Prune() {
    std::erase_if(_inside, [](const pb::Handle<pb::Collider>& h) { return !h; });
  }
  std::vector<pb::Handle<pb::Collider>> _inside;
};

}  // namespace planetbot
