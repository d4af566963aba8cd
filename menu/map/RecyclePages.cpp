/*
 * Shows a story of any length with a small set of page objects by moving them to the levels around
 * the scroll position. BindView reads the player's progress into cached fields and rebinds the
 * held pages; it runs on enabling and on every data update. Update turns the scroll position into
 * a page number, and a change of page gives pages outside the neighbourhood to levels that lack
 * one. Those pages are bound from the cached fields, so BindView has to come first.
 */
#include "menu/map/RecyclePages.h"

#include <algorithm>

#include "backend/profile/PlayerStateManager.h"
#include "menu/InventoryViewController.h"
#include "menu/PlayViewController.h"
#include "menu/map/PlayViewPage.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RecyclePages);

namespace {

// Returns the index of the first stage that satisfies the flag, or -1 if there is none or the
// level is out of range or empty. PlayViewPage hides its label on a negative index.
template <class Flag>
int FindStage(const StoryConfig& story, int level, Flag flag) {
  if (level < 0 || level >= static_cast<int>(story.Levels.size()) || !story.Levels[level]) return -1;
  const auto& stages = story.Levels[level]->Stages;
  for (int i = 0; i < static_cast<int>(stages.size()); ++i)
    if (flag(stages[i])) return i;
  return -1;
}

}  // namespace

int RecyclePages::FindBossStage(const StoryConfig& story, int level) {
  return FindStage(story, level, [](const StageConfig& s) { return s.BossFight; });
}

int RecyclePages::FindHardStage(const StoryConfig& story, int level) {
  return FindStage(story, level, [](const StageConfig& s) { return s.HardStage; });
}

void RecyclePages::Awake() {
  _scrollRect = GetComponent<pb::CanvasScrollRect>();
}

void RecyclePages::OnEnable() {
  // Data may have changed while the component was disabled and unsubscribed, hence the direct bind
  // after subscribing.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] { BindView(); });
  BindView();
}

void RecyclePages::OnDisable() {
  _dataUpdated.Reset();
}

int RecyclePages::PageCount() const {
  return std::max(1, _storyConfig ? static_cast<int>(_storyConfig->Levels.size()) : 1);
}

int RecyclePages::PlayerPower() const {
  int hp = 0, atk = 0, power = 0;
  // Without an inventory the power stays 0, which counts as low against any positive optimal
  // power.
  if (auto* inventory = _inventoryViewController.Get()) inventory->CalculatePlayerStats(hp, atk, power);
  return power;
}

void RecyclePages::BindView() {
  int64_t storedLevel = 0;
  if (!_storyConfig || !PlayerStateManager::Instance().FindPlayerLevel(storedLevel)) return;
  const int playerLevel = PlayViewController::ToRunValue(storedLevel);
  // Default configs stand in for unset ones; being static, they outlive the references taken
  // below.
  static const InventoryConfig baseCatalogue;
  static const LockingConfig defaults;
  const InventoryConfig& catalogue = _inventoryConfig ? *_inventoryConfig : baseCatalogue;
  const LockingConfig& locking = _lockingConfig ? *_lockingConfig : defaults;
  _optimalPower = InventoryConfig::CalculateOptimalPower(playerLevel, catalogue.BaseOptimalPower);
  _optimalPowerHidden = !locking.IsOptimalPowerUnlocked(playerLevel);
  if (!_storyConfig->FindCurrentStage(playerLevel, _currentLevel, _currentStage, true)) return;
  // The player has moved past the last level the story offers, which makes PlayViewPage colour its
  // segments green.
  _comingSoon = _storyConfig->GetMaxPlayerLevel() < playerLevel;
  _battlePassLocked = playerLevel < locking.BattlePassUnlockLevel;
  // Worked out once per pass, since it is the same for all pages.
  const int power = PlayerPower();
  for (auto& handle : _pages)
    if (auto* page = handle.Get()) Bind(*page, page->PageIndex(), power);
}

// Relies on the callers having checked that the story exists; an index without a level leaves the
// page as it was.
void RecyclePages::Bind(PlayViewPage& page, int index, int playerPower) const {
  if (index < 0 || index >= static_cast<int>(_storyConfig->Levels.size()) || !_storyConfig->Levels[index])
    return;
  page.BindPage(index, *_storyConfig->Levels[index], _currentLevel, _currentStage, _comingSoon, _optimalPower,
                FindBossStage(*_storyConfig, index), _battlePassLocked, FindHardStage(*_storyConfig, index),
                playerPower < _optimalPower, _optimalPowerHidden || index != _currentLevel);
}

void RecyclePages::Update() {
  auto* scroll = _scrollRect.Get();
  const int n = PageCount();
  const float position = scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
  // Positions run from 0 at the first page to 1 at the last: with five pages 0.6 gives 2.4 and so
  // page 2. A single page is handled apart, as there is no distance to scale.
  SetCurrentPage(n > 1 ? static_cast<int>(pb::Format::RoundHalfEven(position * static_cast<float>(n - 1)))
                       : 0);
}

void RecyclePages::SetCurrentPage(int page) {
  // Update calls this every frame, so the work below is kept to actual page changes.
  if (page == _currentPage || !_storyConfig) return;
  _currentPage = page;
  const int n = PageCount();
  std::vector<int> wanted;
  // The page and its direct neighbours, cut off at both ends of the story: page 0 wants just 0 and
  // 1.
  for (int i = page - 1; i <= page + 1; ++i)
    if (i >= 0 && i < n) wanted.push_back(i);
  // Pages already showing a wanted level stay where they are. Going from page 1 to 2 with 0, 1 and
  // 2 held, page 0 is free and level 3 is missing, so that one page is moved and bound.
  std::vector<PlayViewPage*> free;
  for (auto& handle : _pages)
    if (auto* p = handle.Get(); p && std::find(wanted.begin(), wanted.end(), p->PageIndex()) == wanted.end())
      free.push_back(p);
  std::vector<int> missing;
  for (int i : wanted) {
    const bool held = std::any_of(_pages.begin(), _pages.end(), [i](const pb::Handle<PlayViewPage>& h) {
      return h && h->PageIndex() == i;
    });
    if (!held && std::find(missing.begin(), missing.end(), i) == missing.end()) missing.push_back(i);
  }
  // With fewer free pages than missing levels, the lowest levels are served first and the rest
  // stay without a page.
  const size_t pairs = std::min(free.size(), missing.size());
  if (pairs > 0) {
    const int power = PlayerPower();
    for (size_t k = 0; k < pairs; ++k) {
      free[k]->SetIndex(missing[k]);
      Bind(*free[k], missing[k], power);
    }
  }
  // Runs after the reuse so that it sees the new indices, and covers all pages so that the former
  // current one stops animating.
  for (auto& handle : _pages)
    if (auto* p = handle.Get()) p->IsCurrentPage = p->PageIndex() == page;
}

}  // namespace planetbot
