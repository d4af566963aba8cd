/*
 * Scans the quests in order and leaves the output untouched when no id matches.
 */
#include "menu/TasksConfig.h"

namespace planetbot {

bool TasksConfig::FindTask(const std::string& id, DailyQuestConfig& task) const {
  for (const DailyQuestConfig& quest : Quests)
    if (quest.Id == id) {
      task = quest;
      return true;
    }
  return false;
}

}  // namespace planetbot
