/*
 * Joins the task configuration with the profile's tasks and drives the rows, the countdown and the
 * claim button. Start builds a row per configured task; each profile update then rebinds the
 * existing rows, while their order changes only in Show. The countdown runs from Update even while
 * the view is hidden, and once time is up it asks for a new profile through the command batch.
 * Rows, records and configuration meet through the task id.
 */
#include "menu/TasksViewController.h"

#include <algorithm>
#include <cmath>

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/GlobalColors.h"
#include "hud/ParticlesController.h"
#include "menu/MainMenuController.h"
#include "menu/TasksViewAnimator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "rules/profile/InventoryItemDTO.h"
#include "rules/profile/TaskDTO.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TasksViewController);

namespace {

constexpr const char* IconCoins = "tasks-scroll-row__icon--coins";
constexpr const char* IconParts = "tasks-scroll-row__icon--parts";
constexpr const char* IconMaterials = "tasks-scroll-row__icon--materials";
constexpr const char* ButtonGo = "tasks-scroll-row__claim-button--go";
constexpr const char* ButtonClaim = "tasks-scroll-row__claim-button--claim";
constexpr const char* ButtonCheckmark = "tasks-scroll-row__claim-button--checkmark";
constexpr const char* ProgressClaimed = "tasks-scroll-row__progress--claimed";
constexpr const char* ProgressBarClaimed = "tasks-scroll-row__progress-bar--claimed";

/// A goal of 0 or below is reached at once (and never divided by).
bool Reached(const TaskDTO& task) {
  return task.Goal <= 0 || task.Count >= task.Goal;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. `what` must not be empty: it would match at every position and the loop would
// not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

void Play(void (AudioFeedbackEvents::*sound)()) {
  if (auto* audio = AudioFeedbackEvents::Instance()) (audio->*sound)();
}

}  // namespace

void TasksViewController::Awake() {
  _mainMenuController = GetGameObject().GetComponentInParent<MainMenuController>(true);
  _particles = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _globalColors = GlobalColors::Find(*this);
  _elements = GetGameObject().GetComponent<TasksViewElements>();
  _animator = GetGameObject().GetComponent<TasksViewAnimator>();
  // RootElement is filled in the elements' own Awake, which therefore has to run before this one.
  // The later methods rely on this check and use _elements without a null test, while the menu,
  // the animator and the particles are optional and tested at each use.
  if (!_elements.Get() || !_elements->RootElement)
    throw pb::InvalidOperationError("The tasks view needs its elements on the same object.");
}

void TasksViewController::Start() {
  // Hide would return at once here because _hidden starts as true, so the hidden state is applied
  // directly.
  _hidden = true;
  _elements->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* animator = _animator.Get()) animator->AnimateView = false;
  // Rows come first, since binding fills only rows that exist.
  BuildRows();
  BindView();
}

void TasksViewController::OnEnable() {
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] {
    BindView();
    // Any profile ends the wait, even one whose tasks are still expired; RefreshInterval then
    // spaces the next request.
    _refreshing = false;
  });
}

void TasksViewController::OnDisable() {
  _dataUpdated.Reset();
}

void TasksViewController::Update() {
  UpdateCountdown();
}

void TasksViewController::BuildRows() {
  TasksViewElements& e = *_elements;
  e.ClearRows();
  if (!_tasksConfig) return;
  for (const DailyQuestConfig& quest : _tasksConfig->Quests) e.AddTask(quest.Id, quest.Description);
}

void TasksViewController::BindView() {
  bool unlocked = false;
  std::optional<std::vector<std::shared_ptr<const TaskDTO>>> items;
  // With locked or absent tasks the rows keep what they last showed.
  if (!PlayerStateManager::Instance().FindTaskItems(unlocked, items) || !unlocked || !items) return;
  if (!_tasksConfig) return;
  for (const auto& task : *items) {
    DailyQuestConfig quest;
    if (!task || !_tasksConfig->FindTask(task->Id, quest)) continue;
    BindTask(*task, quest);
  }
}

void TasksViewController::BindTask(const TaskDTO& task, const DailyQuestConfig& quest) {
  TaskRow row;
  if (!_elements->FindRow(task.Id, row)) return;
  row.Description->SetText(ReplaceAll(quest.Description, "{x}", std::to_string(task.Goal)));
  row.ProgressLabel->SetText(std::to_string(task.Count) + "/" + std::to_string(task.Goal));
  // The label above shows the raw figures while the bar is limited: 3 of 4 fills 75 percent, 7 of
  // 5 fills 100, and a negative count with a positive goal fills 0.
  const float fill =
      Reached(task) ? 1.0f
                    : std::clamp(static_cast<float>(task.Count) / static_cast<float>(task.Goal), 0.0f, 1.0f);
  row.Progress->SetWidth(pb::StyleLength::Percent(fill * 100));

  // Classes change only where they must, so a rebind that changes nothing restyles nothing.
  const char* icon = task.RewardCoins > 0       ? IconCoins
                     : task.RewardParts > 0     ? IconParts
                     : task.RewardMaterials > 0 ? IconMaterials
                                                : nullptr;
  // Coins win over parts, and parts over materials. Without a reward the pointer is null and all
  // three classes go off. Comparing addresses is enough because the choice is made from these same
  // constants.
  for (const char* c : {IconCoins, IconParts, IconMaterials}) row.Icon->EnableClass(c, c == icon);
  if (task.RewardCoins > 0 || task.RewardParts > 0) {
    // Removes the tint and picture that a material reward may have set on this row in an earlier
    // bind.
    row.Icon->ClearStyle(pb::StyleProperty::BackgroundImageTint);
    row.Thumbnail->ClearStyle(pb::StyleProperty::BackgroundImage);
    row.Quantity->SetText(std::to_string(task.RewardCoins > 0 ? task.RewardCoins : task.RewardParts));
  } else if (task.RewardMaterials > 0) {
    std::shared_ptr<const InventoryItemDTO> owned;
    // The tint follows the rank of the player's own item; if there is none, the present tint
    // stays.
    if (_globalColors && PlayerStateManager::Instance().FindInventoryItem(task.MaterialType, owned) && owned)
      row.Icon->SetBackgroundImageTint(_globalColors->GetRarityColor(owned->Rank));
    std::shared_ptr<const InventoryItem> item;
    if (_inventoryConfig && _inventoryConfig->FindItem(task.MaterialType, item) && item)
      row.Thumbnail->SetBackgroundImage(item->Thumbnail);
    row.Quantity->SetText(std::to_string(task.RewardMaterials));
  }

  pb::Button& button = *row.ClaimButton;
  const bool reached = Reached(task);
  // Claimed is tested first, because a claimed task has usually reached its goal too and would
  // otherwise offer CLAIM again.
  const char* look = task.Claimed ? ButtonCheckmark : reached ? ButtonClaim : ButtonGo;
  for (const char* c : {ButtonGo, ButtonClaim, ButtonCheckmark}) button.EnableClass(c, c == look);
  row.ProgressBar->EnableClass(ProgressBarClaimed, task.Claimed);
  row.Progress->EnableClass(ProgressClaimed, task.Claimed);
  button.SetEnabled(!task.Claimed);
  button.SetText(task.Claimed ? "" : reached ? "CLAIM" : "GO");
  row.Badge->SetDisplay(!task.Claimed && reached ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

// Puts open tasks first and claimed ones last, both in configuration order. With A claimed and B
// and C open, A moves to the end, B goes to index 0 and C to index 1, giving B, C, A. A row
// without a profile record is not moved itself and ends up between the two groups.
void TasksViewController::ReorderRows() {
  if (!_tasksConfig) return;
  TasksViewElements& e = *_elements;
  int unclaimed = 0;
  for (const DailyQuestConfig& quest : _tasksConfig->Quests) {
    std::shared_ptr<const TaskDTO> task;
    if (!PlayerStateManager::Instance().FindTaskItem(quest.Id, task) || !task) continue;
    auto row = e.FindRowElement(quest.Id);
    if (!row) continue;
    // The shared pointer in `row` keeps the element alive while it is out of the list.
    e.List->Remove(*row);
    if (task->Claimed) {
      e.List->Add(row);
    } else {
      e.List->Insert(unclaimed++, row);
    }
  }
}

void TasksViewController::UpdateCountdown() {
  bool unlocked = false;
  pb::Seconds left(0);
  if (!PlayerStateManager::Instance().FindTasks(unlocked, left) || !unlocked) return;
  TasksViewElements& e = *_elements;
  // Zero is not yet expired: from 0 up to just under 1 second the label reads "RESETS IN 0S".
  Expired = left.count() < 0;
  if (Expired) {
    e.ResetsLabel->SetDisplay(pb::DisplayStyle::None);
    // Makes the next running countdown write and show the label again, even if its figures equal
    // the old ones.
    _countdownShown = false;
    const float now = pb::Time::UnscaledTime();
    // The flag holds back requests until a profile arrives, and the interval spaces those whose
    // answer is still expired: asked at 100 and answered at 101, the next goes out at 110 at the
    // earliest. _lastRefresh starts far in the past, so the first expiry asks at once.
    if (!_refreshing && now - _lastRefresh >= RefreshInterval) {
      // Set before the call, so a profile arriving during the call can still clear it.
      _refreshing = true;
      _lastRefresh = now;
      ++_refreshes;
      if (auto* batch = PlayerCommandBatch::Instance()) batch->ExpireRefreshTimer();
    }
    return;
  }
  // The time is not negative here, so the cast rounds down. 3725.9 becomes 3725, giving 1, 2 and 5
  // and the text "RESETS IN 01H 02M 05S"; leading units that are zero are left out.
  const auto total = static_cast<int64_t>(left.count());
  const int hours = static_cast<int>(total / 3600);
  const int minutes = static_cast<int>(total / 60 % 60);
  const int seconds = static_cast<int>(total % 60);
  // The figures start at 0, so without _countdownShown a first value of 0 would look already shown
  // and the label would never be written.
  if (_countdownShown && hours == RemainingHours && minutes == RemainingMinutes &&
      seconds == RemainingSeconds)
    return;
  _countdownShown = true;
  RemainingHours = hours;
  RemainingMinutes = minutes;
  RemainingSeconds = seconds;
  std::string text;
  if (hours > 0)
    text = pb::Format::Pattern("RESETS IN {0:D2}H {1:D2}M {2:D2}S", hours, minutes, seconds);
  else if (minutes > 0)
    text = pb::Format::Pattern("RESETS IN {0:D2}M {1:D2}S", minutes, seconds);
  else if (seconds > 0)
    text = pb::Format::Pattern("RESETS IN {0:D2}S", seconds);
  else
    text = "RESETS IN 0S";
  e.ResetsLabel->SetText(text);
  e.ResetsLabel->SetDisplay(pb::DisplayStyle::Flex);
}

void TasksViewController::Show() {
  if (!_hidden) return;
  _hidden = false;
  // Sorting happens before the view appears. A task claimed while it is open keeps its place until
  // the next Show.
  ReorderRows();
  _elements->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* menu = _mainMenuController.Get()) menu->ShowFullScreen(true);
  if (auto* animator = _animator.Get()) animator->AnimateView = true;
}

void TasksViewController::Hide() {
  // A second call must not tell the menu to leave full screen again.
  if (_hidden) return;
  _hidden = true;
  _elements->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* menu = _mainMenuController.Get()) menu->HideFullScreen();
  if (auto* animator = _animator.Get()) animator->AnimateView = false;
}

void TasksViewController::OnCloseClick() {
  Play(&AudioFeedbackEvents::OnGeneralButtonTap);
  Hide();
}

void TasksViewController::OnClaimClick(std::string taskId) {
  Play(&AudioFeedbackEvents::OnGeneralButtonTap);
  std::shared_ptr<const TaskDTO> task;
  if (!PlayerStateManager::Instance().FindTaskItem(taskId, task) || !task) return;
  // The button's look is not trusted: a claimed task is never sent again.
  if (task->Claimed) return;
  if (Reached(*task)) {
    const TaskDTO before = *task;  // the claim replaces the cached record
    if (auto* receiver = PlayerCommandReceiver::Instance()) receiver->ClaimTask(taskId);
    // Takes the copy, so the rewards shown are those from before the claim.
    PlayClaimFeedback(before);
    OnClaimTask.Invoke(taskId);
    return;
  }
  // An unreached task means GO. The view closes and leaves full screen before the tab event is
  // raised; a quest that is not configured or has no tab only closes the view.
  Hide();
  DailyQuestConfig quest;
  if (!_tasksConfig || !_tasksConfig->FindTask(taskId, quest)) return;
  switch (quest.Tab) {
    case DailyQuestTab::Inventory:
      OnOpenInventory.Invoke();
      break;
    case DailyQuestTab::Play:
      OnOpenPlay.Invoke();
      break;
    case DailyQuestTab::Shop:
      OnOpenShop.Invoke();
      break;
    case DailyQuestTab::None:
      break;
  }
}

// Plays one effect, testing parts, then coins, then materials. Without a row or a reward it
// returns before the sound.
void TasksViewController::PlayClaimFeedback(const TaskDTO& task) {
  TaskRow row;
  if (!_elements->FindRow(task.Id, row)) return;
  if (task.RewardParts > 0) {
    if (auto* particles = _particles.Get()) particles->PlayParts(row.ClaimButton.get());
  } else if (task.RewardCoins > 0) {
    if (auto* particles = _particles.Get()) particles->PlayCoins(row.ClaimButton.get());
  } else if (task.RewardMaterials > 0) {
    OnMaterialPurchased.Invoke(task.MaterialType, task.RewardMaterials, true);
  } else {
    return;
  }
  Play(&AudioFeedbackEvents::OnShopPurchaseMaterials);
}

}  // namespace planetbot
