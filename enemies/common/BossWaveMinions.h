#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace pb {
class GameObject;
}

namespace planetbot {

class Enemy;

/// The living enemies a boss wave of the level released, as the bosses that change their
/// attack while reinforcements live keep them: the object instance ids the wave announced,
/// each with a handle to its object. An id whose object is gone without a death event (the
/// level removed it, it never was an enemy) is dropped at the next `DropGone`, so it cannot
/// hold the boss in its light attack for good.
class BossWaveMinions {
 public:
  /// Appends the ids of a released wave; ids without an enemy object now are dropped.
  void Add(const std::vector<pb::InstanceId>& ids);
  /// Removes one entry of the enemy's object id; an unknown id changes nothing.
  void Remove(const Enemy& enemy);
  /// Drops the entries whose objects are gone.
  void DropGone();
  bool Any() const { return !_entries.empty(); }
  std::vector<pb::InstanceId> Ids() const;

 private:
  struct Entry {
    pb::InstanceId Id;
    pb::Handle<pb::GameObject> Object;
  };
  std::vector<Entry> _entries;
};

}  // namespace planetbot
