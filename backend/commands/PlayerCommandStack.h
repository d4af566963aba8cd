#pragma once

#include <deque>
#include <vector>

#include "backend/commands/Command.h"
#include "platform/core/Event.h"

namespace planetbot {

/// The player commands waiting to be accepted by the cloud function, oldest first. Ids rise
/// by one per command and are never reused within a process. The queue lives in memory only.
/// Main thread only.
class PlayerCommandStack {
 public:
  PlayerCommandStack() = default;
  PlayerCommandStack(const PlayerCommandStack&) = delete;
  PlayerCommandStack& operator=(const PlayerCommandStack&) = delete;

  /// The process-wide queue, created on first use.
  static PlayerCommandStack& Instance();

  /// Raised once per confirmed command, with its id, after the queue already lacks it.
  static pb::Event<int> OnCommandRemoved;

  /// Queues the command and returns the id it got.
  int Add(BatchCommandDTO command);
  /// A copy of every pending command, oldest first.
  std::vector<BatchCommandDTO> Peek() const;
  /// Drops the `count` oldest commands, then announces their ids, oldest first. A count below
  /// 0 or above `Count()` raises an argument error before anything changes.
  void Remove(int count);

  bool Empty() const { return _batch.empty(); }
  int Count() const { return static_cast<int>(_batch.size()); }

 private:
  int _commandId = 0;
  std::deque<Command> _batch;
};

}  // namespace planetbot
