/*
 * Fills the play tab from the cached player profile, passes its button taps on as events and
 * starts a run. BindView runs at start and after each profile update; it sets the animator's
 * inputs and then binds the packs, the ads banner, the pass and the tasks, each of which reads the
 * profile for itself. BindPacks also leaves three flags that ShowSpecialOffer uses to choose a
 * popup after a defeat, so binding has to come first. OnPlayClick gathers the level, balance and
 * stats, hands them to PlayerLoot and PlayerLoadout, and only then loads the next scene.
 */
#include "menu/PlayViewController.h"

#include <algorithm>
#include <limits>

#include "backend/loader/LoadImageManager.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "foundation/audio/MainMenuMusic.h"
#include "foundation/time/SceneName.h"
#include "menu/AlertLockedController.h"
#include "menu/InventoryViewController.h"
#include "menu/MainMenuController.h"
#include "menu/PlayViewAnimator.h"
#include "menu/PlayViewElements.h"
#include "menu/StarterPackHelper.h"
#include "menu/map/PlayCanvasController.h"
#include "menu/map/PlayViewPage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Preferences.h"
#include "platform/core/StepList.h"
#include "rules/economy/EconomyHelper.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayViewController);

namespace {

void Display(pb::VisualElement& element, bool shown) {
  element.SetDisplay(shown ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

// The callback is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle after the wait.
pb::StepList AtFrameEnd(std::function<void()> then) {
  co_await pb::WaitForEndOfFrame();
  then();
}

}  // namespace

// Narrows a stored 64-bit value by saturating: 3,000,000,000 becomes 2,147,483,647, where a plain
// cast would produce an unrelated, possibly negative number.
int PlayViewController::ToRunValue(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Looks for an unclaimed reward in tiers 0 to `tier`, counting the premium ones only for premium
// owners. With tier 2 of 5 and free rewards 0 and 1 claimed, tier 2 makes it true.
bool PlayViewController::AnyRewardToClaim(const BattlePassDTO& state, int tier, int tierCount) {
  auto holds = [](const std::vector<int32_t>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
  };
  for (int i = 0; i < tierCount; ++i) {
    // Leaving here also skips the bonus, which therefore counts only when the last tier is reached
    // and the tiers hold nothing more to claim.
    if (i > tier) return false;
    if (!holds(state.FreeClaimed, i)) return true;
    if (state.Premium && !holds(state.PremiumClaimed, i)) return true;
  }
  return !state.BonusClaimed;
}

// From the cliff on, an offer is due except at multiples of the interval. With a cliff of 3 and an
// interval of 4, attempts 3, 5, 6 and 7 are due, while 2, 4 and 8 are not.
bool PlayViewController::SpecialOfferDue(int attempts, int cliff, int interval) {
  if (attempts < cliff) return false;
  // An interval of 0 would divide by zero; like a negative one it leaves out no count.
  if (interval <= 0) return true;
  return attempts % interval != 0;
}

void PlayViewController::Awake() {
  _starterPackHelper = GetGameObject().GetComponentInParent<StarterPackHelper>(true);
  _elements = GetComponent<PlayViewElements>();
  _animator = GetComponent<PlayViewAnimator>();
}

void PlayViewController::OnEnable() {
  // Both events are static and the handlers capture this, so OnDisable has to release them or they
  // would go on calling a disabled tab.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] { BindView(); });
  _powerIconClick = PlayViewPage::OnPowerIconClick.Subscribe([this] { OnPowerIconClick(); });
}

void PlayViewController::OnDisable() {
  _dataUpdated.Reset();
  _powerIconClick.Reset();
}

void PlayViewController::Start() {
  // The menu opens on this tab without announcing it, so the tab shows itself; but the unlock
  // reveal may have put the menu in full-screen mode (-1) before this starts, since
  // components start in content order: follow the menu's selection, not a fixed tab.
  auto* menu = GetGameObject().GetComponentInParent<MainMenuController>(true);
  // An index of -1 differs from the tab's own, so the tab hides itself; without a menu it compares
  // its own index and shows.
  OnTabSelected(menu ? menu->TabIndex() : _tabIndex);
  BindView();
  // Runs after BindView above, which has set the pack flags that ShowSpecialOffer reads.
  StartCoroutine(AtFrameEnd([this] {
    _showSpecialOffers = false;
    ShowSpecialOffer();
  }));
}

// Returns a reference, so the fallback is a static object that outlives the call. Callers can then
// search the story without testing for null.
const StoryConfig& PlayViewController::Story() const {
  static const StoryConfig empty;
  return _storyConfig ? *_storyConfig : empty;
}

const LockingConfig& PlayViewController::Locking() const {
  static const LockingConfig defaults;
  return _lockingConfig ? *_lockingConfig : defaults;
}

void PlayViewController::TapSound() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

void PlayViewController::OnTabSelected(int index) {
  if (index == _tabIndex)
    Show();
  else
    Hide();
}

// The three parts switch together: the elements' display, the animator's per-frame work and the
// map canvas. Hide mirrors this, so a part added to one belongs in the other too.
void PlayViewController::Show() {
  if (auto* elements = _elements.Get(); elements && elements->View) Display(*elements->View, true);
  if (auto* animator = _animator.Get()) animator->AnimateView = true;
  if (auto* canvas = _canvasController.Get()) canvas->Show();
}

void PlayViewController::Hide() {
  if (auto* elements = _elements.Get(); elements && elements->View) Display(*elements->View, false);
  if (auto* animator = _animator.Get()) animator->AnimateView = false;
  if (auto* canvas = _canvasController.Get()) canvas->Hide();
}

void PlayViewController::BindView() {
  auto& state = PlayerStateManager::Instance();
  int64_t storedLevel = 0;
  // Without a level in the profile nothing is bound, and the tab keeps its state until the next
  // data update.
  if (!state.FindPlayerLevel(storedLevel)) return;
  const int playerLevel = ToRunValue(storedLevel);
  const StoryConfig& story = Story();

  std::shared_ptr<const LevelConfig> level;
  std::shared_ptr<const StageConfig> stage;
  if (story.FindCurrentLevel(playerLevel, level, stage)) {
    // A failure to set the loading picture is only logged, so the rest of the tab is still bound.
    try {
      LoadImageManager::Instance().SetLoaderImageName(story.GetPlanet(level->Planet), *level);
    } catch (const std::exception& e) {
      pb::Log::Warning(std::string("The loading picture of the current level is not set: ") + e.what());
    }
  }
  auto* animator = _animator.Get();
  // True once the player has passed the last level of the story: with a maximum of 30, level 31 is
  // still to come.
  if (animator) animator->ComingSoon = story.GetMaxPlayerLevel() < playerLevel;
  int currentLevel = -1, currentStage = -1;
  // If no stage is found, the animator keeps the level it had.
  if (story.FindCurrentStage(playerLevel, currentLevel, currentStage, true) && animator)
    animator->CurrentLevel = currentLevel;

  BindPacks();
  BindNoAdsBanner(playerLevel);
  BindBattlePass();
  BindTasksBanner();
}

void PlayViewController::BindPacks() {
  auto* elements = _elements.Get();
  auto* helper = _starterPackHelper.Get();
  if (!elements || !elements->RootElement) return;
  // Stored in a field because it also suppresses the chapter packs below and is the first choice
  // of ShowSpecialOffer.
  _showStarterPack = helper && helper->StarterPackAvailable();
  Display(*elements->StarterPackButton, _showStarterPack);
  Display(*elements->StarterPackBadge, true);
  Display(*elements->FrioPackBadge, helper && helper->DisplayFrioBadge());
  Display(*elements->TarenPackBadge, helper && helper->DisplayTarenBadge());
  Display(*elements->NoAdsBadge, helper && helper->DisplayNoAdsBadge());

  auto& state = PlayerStateManager::Instance();
  bool frioAvailable = false, tarenAvailable = false;
  int64_t storedLevel = 0;
  std::shared_ptr<const LevelConfig> level;
  std::shared_ptr<const StageConfig> stage;
  // Leaving here keeps the chapter pack flags and buttons from the previous binding; the starter
  // pack and the badges are already up to date.
  if (!state.FindChapterPacks(frioAvailable, tarenAvailable) || !state.FindPlayerLevel(storedLevel) ||
      !Story().FindCurrentLevel(ToRunValue(storedLevel), level, stage))
    return;
  const int playerLevel = ToRunValue(storedLevel);
  const LockingConfig& locking = Locking();
  // A chapter pack is offered only while the current level is on its planet. As a level has one
  // planet and the starter pack rules out both, at most one of the three flags is true after this.
  _showFrioPack = frioAvailable && !_showStarterPack && playerLevel >= locking.FrioPackUnlockLevel &&
                  level->Planet == PlanetName::Frio;
  _showTarenPack = tarenAvailable && !_showStarterPack && playerLevel >= locking.TarenPackUnlockLevel &&
                   level->Planet == PlanetName::Taren;
  Display(*elements->FrioPackButton, _showFrioPack);
  Display(*elements->TarenPackButton, _showTarenPack);
}

void PlayViewController::BindNoAdsBanner(int playerLevel) {
  auto* elements = _elements.Get();
  bool skipAllAds = false;
  if (!elements || !elements->RootElement || !PlayerStateManager::Instance().FindPlayerSkipAllAds(skipAllAds))
    return;
  // Shown only to players who still see ads and have reached the unlock level.
  Display(*elements->NoAdsButton, !skipAllAds && playerLevel >= Locking().NoAdsBannerUnlockLevel);
}

void PlayViewController::BindBattlePass() {
  auto* elements = _elements.Get();
  auto& state = PlayerStateManager::Instance();
  int64_t storedLevel = 0, coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  std::shared_ptr<const BattlePassDTO> battlePass;
  if (!elements || !elements->RootElement || !state.FindPlayerLevel(storedLevel) ||
      !state.FindPlayerBalance(coins, parts, skipAds, powerCores) || !state.FindBattlePass(battlePass) ||
      !battlePass)
    return;
  const bool unlocked = ToRunValue(storedLevel) >= Locking().BattlePassUnlockLevel;
  Display(*elements->BattlePassButton, unlocked);
  Display(*elements->BattlePassPlaceholder1, unlocked);
  Display(*elements->BattlePassPlaceholder2, unlocked);
  if (!unlocked) return;

  static const BattlePassConfig noTiers;
  const BattlePassConfig& config = _battlePassConfig ? *_battlePassConfig : noTiers;
  const int tierCount = static_cast<int>(config.Tiers.size());
  int remainder = 0;
  // Negative power cores count as 0. The call also fills remainder, the progress within the tier
  // that the bar shows below.
  const int tier = EconomyHelper::CalculateBattlePassTier(ToRunValue(std::max<int64_t>(powerCores, 0)),
                                                          config.MaxTier(), remainder);
  // With something to claim, only the claim class is set; the bar and the completed label stay as
  // they were until a binding finds nothing to claim.
  if (AnyRewardToClaim(*battlePass, tier, tierCount)) {
    elements->BattlePassButton->AddClass(_battlePassButtonClaimClassName);
    return;
  }
  elements->BattlePassButton->RemoveClass(_battlePassButtonClaimClassName);
  // Tiers count from 0, so with 10 tiers the bar is shown up to tier 8 and the completed label
  // from tier 9.
  if (tier < tierCount - 1) {
    // The cast keeps the fraction: a remainder of 3 with a cost of 10 would scale the bar to 0.3.
    elements->BattlePassProgress->SetScale(
        pb::Vector2(static_cast<float>(remainder) / EconomyHelper::BattlePassTierUnlockCost(), 1));
    Display(*elements->BattlePassBar, true);
    Display(*elements->BattlePassCompletedLabel, false);
  } else {
    Display(*elements->BattlePassBar, false);
    Display(*elements->BattlePassCompletedLabel, true);
  }
}

void PlayViewController::BindTasksBanner() {
  auto* elements = _elements.Get();
  bool unlocked = false;
  std::optional<std::vector<std::shared_ptr<const TaskDTO>>> tasks;
  if (!elements || !elements->RootElement || !PlayerStateManager::Instance().FindTaskItems(unlocked, tasks))
    return;
  Display(*elements->TasksButton, unlocked);
  if (!unlocked) return;
  bool claimable = false;
  // One finished but unclaimed task, such as 5 of 5, is enough for the badge. A missing list or a
  // null entry counts as nothing to claim.
  if (tasks)
    for (auto& task : *tasks)
      if (task && !task->Claimed && task->Count >= task->Goal) claimable = true;
  Display(*elements->TasksBadge, claimable);
}

void PlayViewController::OnPowerIconClick() {
  TapSound();
  if (auto* alert = _alertLockedController.Get()) alert->ShowLowPower();
}

// Starts the run for the current level, or explains why it cannot start. The profile values are
// read first, so if one of them is missing the tap has no effect, not even a sound.
void PlayViewController::OnPlayClick() {
  auto& state = PlayerStateManager::Instance();
  int64_t storedLevel = 0, coins = 0, parts = 0, skipAds = 0, powerCores = 0, chests = 0;
  bool skipAllAds = false;
  int currentLevel = -1, currentStage = -1;
  const StoryConfig& story = Story();
  if (!state.FindPlayerLevel(storedLevel) || !state.FindPlayerBalance(coins, parts, skipAds, powerCores) ||
      !state.FindPlayerChests(chests) || !state.FindPlayerSkipAllAds(skipAllAds) ||
      !story.FindCurrentStage(ToRunValue(storedLevel), currentLevel, currentStage, true))
    return;
  const int playerLevel = ToRunValue(storedLevel);
  TapSound();

  auto* canvas = _canvasController.Get();
  // When the map shows another level, the tap only scrolls back to the current one, and a further
  // tap is needed to start.
  if (canvas && canvas->GetSelectedLevel() != currentLevel) {
    canvas->ScrollToLevel(currentLevel);
    return;
  }
  if (playerLevel > story.GetMaxPlayerLevel()) {
    if (auto* alert = _alertLockedController.Get()) alert->ShowComingSoon();
    return;
  }
  std::shared_ptr<const LevelConfig> level;
  std::shared_ptr<const StageConfig> stage;
  if (!story.FindCurrentLevel(playerLevel, level, stage)) return;

  // Comes after the last early return, because from here on the run does start and the menu music
  // is no longer needed.
  if (auto* music = MainMenuMusic::Instance()) music->FadeOutAndDestroy();
  const LockingConfig& locking = Locking();
  // The stage is asked for a material chest only if the locking rules allow one at this level and
  // chest count.
  const bool materialChest = locking.CanDropMaterialChest(playerLevel, chests) && stage->DropMaterialChest();
  PlayerLoot::Instance().StartLevel(playerLevel, materialChest, playerLevel == locking.ChestDropUnlockLevel);

  int hp = 0, atk = 0, power = 0;
  std::vector<UniqueEffect> effects;
  // Without an inventory view the run gets zero stats and no unique effects.
  if (auto* inventory = _inventoryViewController.Get()) {
    inventory->CalculatePlayerStats(hp, atk, power);
    effects = inventory->ListActiveUniqueEffects();
  }
  static const InventoryConfig baseCatalogue;
  const InventoryConfig& catalogue = _inventoryConfig ? *_inventoryConfig : baseCatalogue;
  // Low power is reported only to players whose level has unlocked the optimal power hint.
  const bool belowOptimalPower =
      power < catalogue.CalculateOptimalPower(playerLevel) && locking.IsOptimalPowerUnlocked(playerLevel);
  // The loadout has to be complete before the scene changes below. The shop and inventory
  // arguments are negated: they are true while the feature is still locked.
  PlayerLoadout::Instance().SetLoadout(playerLevel, ToRunValue(parts), ToRunValue(coins), ToRunValue(skipAds),
                                       hp, atk, std::move(effects), skipAllAds, belowOptimalPower,
                                       !locking.IsShopUnlocked(playerLevel),
                                       !locking.IsInventoryUnlocked(playerLevel), ToRunValue(chests));
  if (playerLevel == locking.HardStageLevel) locking.SetHardStageAttempted(true);
  pb::Engine::Current().Scenes().LoadScene(SceneName::Loader);
}

// Counts defeats in a row on the same level, kept in the preferences so that they survive scene
// changes, and opens a pack popup when SpecialOfferDue says so.
void PlayViewController::ShowSpecialOffer() {
  int64_t storedLevel = 0;
  if (!PlayerStateManager::Instance().FindPlayerLevel(storedLevel)) return;
  const int playerLevel = ToRunValue(storedLevel);
  if (playerLevel < _specialOffersUnlockLevel || PlayerLoot::Instance().State() != PlayerLootState::Defeat)
    return;
  // A defeat on another level restarts the count at 1 and returns, so the first defeat on a level
  // opens no offer, even with a cliff of 1.
  if (pb::Preferences::GetInt(DefeatLevelKey, 0) != playerLevel) {
    pb::Preferences::SetInt(DefeatLevelKey, playerLevel);
    pb::Preferences::SetInt(DefeatAttemptsKey, 1);
    return;
  }
  const int stored = pb::Preferences::GetInt(DefeatAttemptsKey, 0);
  // Stops at the largest int, since adding 1 to it would be signed overflow, which is undefined.
  const int attempts = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  pb::Preferences::SetInt(DefeatAttemptsKey, attempts);
  if (!SpecialOfferDue(attempts, _specialOffersDefeatCliff, _specialOffersDefeatInterval)) return;
  // Raises the same events as the buttons but without the tap sound, as nobody tapped. If no pack
  // is on show, nothing opens, though the defeat has been counted.
  if (_showStarterPack)
    OnStarterPackButtonClicked.Invoke();
  else if (_showFrioPack)
    OnFrioPackButtonClicked.Invoke();
  else if (_showTarenPack)
    OnTarenPackButtonClicked.Invoke();
}

// Like the handlers below, it only plays the sound and raises the event; whatever opens in
// response belongs to the event's listeners.
void PlayViewController::OnStarterPackClick() {
  TapSound();
  OnStarterPackButtonClicked.Invoke();
}

void PlayViewController::OnFrioPackClick() {
  TapSound();
  OnFrioPackButtonClicked.Invoke();
}

void PlayViewController::OnTarenPackClick() {
  TapSound();
  OnTarenPackButtonClicked.Invoke();
}

void PlayViewController::OnNoAdsClick() {
  TapSound();
  OnNoAdsButtonClicked.Invoke();
}

void PlayViewController::OnTasksClick() {
  TapSound();
  OnTasksButtonClicked.Invoke();
}

void PlayViewController::OnSettingsClick() {
  TapSound();
  OnSettingsButtonClicked.Invoke();
}

void PlayViewController::OnBattlePassClick() {
  TapSound();
  OnBattlePassButtonClicked.Invoke();
}

}  // namespace planetbot
