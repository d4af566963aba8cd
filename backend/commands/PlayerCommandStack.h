#pragma once

#include <deque>
#include <string>
#include <vector>

#include "backend/commands/Command.h"
#include "platform/core/Event.h"

namespace planetbot {

/// The player commands waiting to be accepted by the cloud function, oldest first. Ids rise
/// by one per command and are never reused within a process. The queue lives in memory only.
/// Main thread only.
///
/// The queue also has a client id, random and drawn once per queue: with the command ids it
/// lets the cloud tell a batch sent again after a lost answer from new commands. A new process
/// draws a new client id, so ids that start again at 0 never collide with earlier ones.
class PlayerCommandStack {
 public:
  PlayerCommandStack();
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
  /// The same with the id each command got, oldest first.
  std::vector<Command> PeekWithIds() const;
  /// 32 lower-case hex digits (128 random bits).
  const std::string& ClientId() const { return _clientId; }
  /// Drops the `count` oldest commands, then announces their ids, oldest first. A count below
  /// 0 or above `Count()` raises an argument error before anything changes.
  void Remove(int count);

  bool Empty() const { return _batch.empty(); }
  int Count() const { return static_cast<int>(_batch.size()); }

 private:
  int _commandId = 0;
  std::deque<Command> _batch;
  std::string _clientId;
};

}  // namespace planetbot
