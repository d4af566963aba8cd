/*
 * Looks up the view's fixed elements in Awake, creates task rows on request and passes taps on as
 * messages. Listeners on the fixed elements live between OnEnable and OnDisable, whereas row
 * listeners last until ClearRows, so disabling the view does not require rebuilding its rows. The
 * row's name is the key throughout: AddTask writes it, the lookups compare it and a claim tap
 * reads the task id back out of it.
 */
#include "menu/TasksViewElements.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITemplate.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TasksViewElements);

void TasksViewElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "tasks-view");
  OuterContainer = Find(*View, "tasks-container");
  Footer = Find(*View, "footer");
  CloseButton = Find<pb::Button>(*Footer, "close-button");
  ScrollView = Find(*View, "scroll-view");
  // The outer container encloses the scroll view: below it the first match is the list.
  List = Find(*ScrollView, "tasks-container");
  Header = Find(*ScrollView, "header");
  ResetsLabel = Find<pb::Label>(*Header, "resets-label");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void TasksViewElements::Send(const std::function<void(ITasksViewEvents&)>& call) {
  GetGameObject().SendMessage<ITasksViewEvents>(call);
}

void TasksViewElements::ApplyInsets() {
  pb::UIPanel* panel = Panel();
  // Without a panel there are no insets to read, so the layout stays as it is until another
  // geometry change.
  if (!panel) return;
  OuterContainer->SetMarginTop(pb::StyleLength::Px(panel->SafeAreaTopInset()));
  SafeAreaBottom->SetHeight(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

void TasksViewElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(
      RootElement->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) { ApplyInsets(); }));
  _listeners.push_back(CloseButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](ITasksViewEvents& e) { e.OnCloseClick(); }); }));
}

void TasksViewElements::OnDisable() {
  _listeners.clear();
}

void TasksViewElements::ClearRows() {
  if (List) List->Clear();
  // Badges and subscriptions go together with the rows; otherwise the animator would keep bouncing
  // badges of removed rows.
  Badges.clear();
  _rowListeners.clear();
}

void TasksViewElements::AddTask(const std::string& id, const std::string& description) {
  auto row = pb::UITemplate::Load(_taskRowTemplate)->Instantiate();
  row->SetName(RowPrefix + id);
  row->AddClass("tasks-scroll-row");
  List->Add(row);
  // The text is shown as configured until the controller binds the row and fills in the goal.
  Find<pb::Label>(*row, "description")->SetText(description);
  auto button = Find<pb::Button>(*row, "claim-button");
  // Captured raw, because a shared pointer held by the button's own click handler could keep the
  // button alive.
  pb::VisualElement* raw = button.get();
  // A tap belongs to the task named by the button's second ancestor, its row.
  _rowListeners.push_back(button->OnClick.Subscribe([this, raw](const pb::ClickEvent&) {
    pb::VisualElement* parent = raw->GetParent();
    pb::VisualElement* owner = parent ? parent->GetParent() : nullptr;
    // The row document has to keep the button exactly two levels below the row. At another depth
    // this would be a different element, and a name without a dash drops the tap.
    if (!owner) return;
    const std::string& name = owner->GetName();
    const size_t dash = name.find('-');
    if (dash == std::string::npos) return;
    // In "row-coins" the dash is at index 3, so the id is "coins".
    const std::string taskId = name.substr(dash + 1);
    Send([&](ITasksViewEvents& e) { e.OnClaimClick(taskId); });
  }));
  Badges.push_back(Find(*button, "badge"));
}

std::shared_ptr<pb::VisualElement> TasksViewElements::FindRowElement(const std::string& id) const {
  if (!List) return nullptr;
  const std::string name = RowPrefix + id;
  // Looks at direct children only, and the first of several equal names wins.
  for (auto& child : List->Children())
    if (child->GetName() == name) return child;
  return nullptr;
}

bool TasksViewElements::FindRow(const std::string& id, TaskRow& row) const {
  auto element = FindRowElement(id);
  // `row` is left untouched when the task has no row, so callers must check the result before
  // using the parts.
  if (!element) return false;
  row.Description = Find<pb::Label>(*element, "description");
  row.ProgressLabel = Find<pb::Label>(*element, "progress-label");
  row.Progress = Find(*element, "progress");
  row.Icon = Find(*element, "icon");
  row.Thumbnail = Find(*element, "thumbnail");
  row.Quantity = Find<pb::Label>(*element, "quantity");
  row.ClaimButton = Find<pb::Button>(*element, "claim-button");
  row.ProgressBar = Find(*element, "progress-bar");
  row.Badge = Find(*row.ClaimButton, "badge");
  return true;
}

}  // namespace planetbot
