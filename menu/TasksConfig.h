#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace planetbot {

/// The menu tab whose screen a task is done in; GO opens it.
enum class DailyQuestTab : int32_t { None = 0, Shop = 1, Play = 2, Inventory = 3 };

/// How the tasks view shows one task of the profile.
struct DailyQuestConfig {
  std::string Id;           ///< the profile task's id; holds no "-" (a row's name carries it after one)
  std::string Description;  ///< "{x}" stands for the task's goal
  DailyQuestTab Tab = DailyQuestTab::None;

  static void Describe(pb::Fields<DailyQuestConfig>& f) {
    f.Field("Id", &DailyQuestConfig::Id)
        .Field("Description", &DailyQuestConfig::Description)
        .Field("Tab", &DailyQuestConfig::Tab);
  }
};

/// The daily tasks the view lists, in the view's order ("Config/TasksConfig").
struct TasksConfig {
  std::vector<DailyQuestConfig> Quests;

  /// The first quest with `id`.
  bool FindTask(const std::string& id, DailyQuestConfig& task) const;

  static void Describe(pb::Fields<TasksConfig>& f) { f.Field("Quests", &TasksConfig::Quests); }
};

}  // namespace planetbot
