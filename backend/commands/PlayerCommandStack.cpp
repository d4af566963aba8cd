/*
 * Holds player commands in memory until they are confirmed. `Add` appends at the back with a
 * rising id, the peek methods copy without removing, and `Remove` takes confirmed commands from
 * the front, so a batch that fails can be read again unchanged.
 */
#include "backend/commands/PlayerCommandStack.h"

#include <random>
#include <string>

#include "platform/core/Errors.h"

namespace planetbot {

pb::Event<int> PlayerCommandStack::OnCommandRemoved;

PlayerCommandStack::PlayerCommandStack() {
  // The system's entropy source: two processes of one player must not draw the same id.
  std::random_device device;
  static const char* digits = "0123456789abcdef";
  _clientId.reserve(32);
  for (int word = 0; word < 4; ++word) {
    // Each 32-bit word yields eight hex digits, lowest four bits first: 0x1234abcd is written as
    // "dcba4321". Four words fill the 32 characters.
    uint32_t bits = device();
    for (int i = 0; i < 8; ++i, bits >>= 4) _clientId += digits[bits & 15];
  }
}

PlayerCommandStack& PlayerCommandStack::Instance() {
  static PlayerCommandStack instance;
  return instance;
}

int PlayerCommandStack::Add(BatchCommandDTO command) {
  const int id = _commandId++;
  _batch.push_back(Command{id, std::move(command)});
  return id;
}

std::vector<BatchCommandDTO> PlayerCommandStack::Peek() const {
  std::vector<BatchCommandDTO> commands;
  commands.reserve(_batch.size());
  for (const Command& c : _batch) commands.push_back(c.CommandDTO);
  return commands;
}

std::vector<Command> PlayerCommandStack::PeekWithIds() const {
  return std::vector<Command>(_batch.begin(), _batch.end());
}

void PlayerCommandStack::Remove(int count) {
  if (count < 0 || count > Count())
    throw pb::ArgumentError("Cannot remove " + std::to_string(count) + " commands from a queue of " +
                            std::to_string(Count()) + ".");
  // The ids are collected first and raised after the loop, so a listener that changes the queue
  // cannot disturb the removal.
  std::vector<int> ids;
  ids.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    ids.push_back(_batch.front().Id);
    _batch.pop_front();
  }
  for (int id : ids) OnCommandRemoved.Raise(id);
}

}  // namespace planetbot
