#include "backend/commands/PlayerCommandStack.h"

#include <string>

#include "platform/core/Errors.h"

namespace planetbot {

pb::Event<int> PlayerCommandStack::OnCommandRemoved;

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

void PlayerCommandStack::Remove(int count) {
  if (count < 0 || count > Count())
    throw pb::ArgumentError("Cannot remove " + std::to_string(count) + " commands from a queue of " +
                            std::to_string(Count()) + ".");
  std::vector<int> ids;
  ids.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    ids.push_back(_batch.front().Id);
    _batch.pop_front();
  }
  for (int id : ids) OnCommandRemoved.Raise(id);
}

}  // namespace planetbot
