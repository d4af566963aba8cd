#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// What the tasks view's elements deliver to the components of their object.
class ITasksViewEvents {
 public:
  virtual ~ITasksViewEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnClaimClick(std::string taskId) = 0;
};

/// The named parts of one task row.
struct TaskRow {
  std::shared_ptr<pb::Label> Description;
  std::shared_ptr<pb::Label> ProgressLabel;
  std::shared_ptr<pb::VisualElement> Progress;
  std::shared_ptr<pb::VisualElement> Icon;
  std::shared_ptr<pb::VisualElement> Thumbnail;
  std::shared_ptr<pb::Label> Quantity;
  std::shared_ptr<pb::Button> ClaimButton;
  std::shared_ptr<pb::VisualElement> ProgressBar;
  std::shared_ptr<pb::VisualElement> Badge;
};

/// The daily tasks view's named elements and its rows, one per configured task, named
/// "row-" and the task's id. While enabled it keeps the content clear of the safe area and
/// delivers the close and claim taps to every `ITasksViewEvents` of its object.
class TasksViewElements : public ViewElements {
 public:
  static constexpr const char* RowPrefix = "row-";

  TasksViewElements() : ViewElements("tasks view") {}

  std::shared_ptr<pb::VisualElement> View;            ///< "tasks-view"
  std::shared_ptr<pb::VisualElement> OuterContainer;  ///< the first "tasks-container": the content
  std::shared_ptr<pb::VisualElement> Footer;
  std::shared_ptr<pb::Button> CloseButton;
  std::shared_ptr<pb::VisualElement> ScrollView;
  std::shared_ptr<pb::VisualElement> List;  ///< the "tasks-container" inside the scroll view
  std::shared_ptr<pb::VisualElement> Header;
  std::shared_ptr<pb::Label> ResetsLabel;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  /// Every row's claim-button badge.
  std::vector<std::shared_ptr<pb::VisualElement>> Badges;

  void ClearRows();
  /// Adds a row for `id` at the end of the list.
  void AddTask(const std::string& id, const std::string& description);
  bool FindRow(const std::string& id, TaskRow& row) const;
  std::shared_ptr<pb::VisualElement> FindRowElement(const std::string& id) const;

  static void Describe(pb::Fields<TasksViewElements>& f) {
    f.Field("_taskRowTemplate", &TasksViewElements::_taskRowTemplate);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(ITasksViewEvents&)>& call);
  void ApplyInsets();

  std::string _taskRowTemplate;  ///< content path of the row document
  std::vector<pb::Subscription> _listeners;
  std::vector<pb::Subscription> _rowListeners;  ///< the claim buttons', kept while the rows are
};

}  // namespace planetbot
