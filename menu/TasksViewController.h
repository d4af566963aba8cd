#pragma once

#include <memory>
#include <string>

#include "menu/TasksConfig.h"
#include "menu/TasksViewElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

class GlobalColors;
class MainMenuController;
class ParticlesController;
class TasksViewAnimator;
struct TaskDTO;

/// The full-screen list of the day's tasks: each row shows its progress and reward and one
/// button, GO (to the tab where the task is done), CLAIM or a check mark; a header counts down
/// to the reset, after which the view asks for a fresh profile.
class TasksViewController : public pb::Component, public ITasksViewEvents {
 public:
  /// Seconds between two profile requests while the tasks stay expired: an answer that is
  /// still expired must not start a request loop.
  static constexpr float RefreshInterval = 10;

  pb::EventList<> OnOpenShop;
  pb::EventList<> OnOpenPlay;
  pb::EventList<> OnOpenInventory;
  pb::EventList<std::string, int, bool> OnMaterialPurchased;
  pb::EventList<std::string> OnClaimTask;

  bool Expired = false;
  int RemainingHours = 0;
  int RemainingMinutes = 0;
  int RemainingSeconds = 0;

  void Show();
  void Hide();
  bool Hidden() const { return _hidden; }
  /// Profile requests made for expired tasks.
  int RefreshesRequested() const { return _refreshes; }

  void OnCloseClick() override;
  void OnClaimClick(std::string taskId) override;

  static void Describe(pb::Fields<TasksViewController>& f) {
    f.Field("_tasksConfig", &TasksViewController::_tasksConfig)
        .Field("_inventoryConfig", &TasksViewController::_inventoryConfig)
        .Field("OnOpenShop", &TasksViewController::OnOpenShop)
        .Field("OnOpenPlay", &TasksViewController::OnOpenPlay)
        .Field("OnOpenInventory", &TasksViewController::OnOpenInventory)
        .Field("OnMaterialPurchased", &TasksViewController::OnMaterialPurchased)
        .Field("OnClaimTask", &TasksViewController::OnClaimTask);
    f.Method("Show", &TasksViewController::Show).Method("Hide", &TasksViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildRows();
  void BindView();
  void BindTask(const TaskDTO& task, const DailyQuestConfig& quest);
  void ReorderRows();
  void UpdateCountdown();
  void PlayClaimFeedback(const TaskDTO& task);

  std::shared_ptr<const TasksConfig> _tasksConfig;
  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  pb::Handle<MainMenuController> _mainMenuController;
  pb::Handle<ParticlesController> _particles;
  GlobalColors* _globalColors = nullptr;
  pb::Handle<TasksViewElements> _elements;
  pb::Handle<TasksViewAnimator> _animator;
  pb::Subscription _dataUpdated;
  bool _hidden = true;
  bool _refreshing = false;    ///< a profile was asked for and no profile has come since
  float _lastRefresh = -1e9f;  ///< unscaled time of the last request
  bool _countdownShown = false;
  int _refreshes = 0;
};

}  // namespace planetbot
