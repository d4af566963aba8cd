#pragma once

#include <cstdint>
#include <memory>

#include "menu/AlertLockedController.h"
#include "menu/IPlayViewEvents.h"
#include "menu/InventoryViewController.h"
#include "menu/PlayViewAnimator.h"
#include "menu/PlayViewElements.h"
#include "menu/StarterPackHelper.h"
#include "menu/map/PlayCanvasController.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/profile/BattlePassDTO.h"
#include "rules/rewards/BattlePassConfig.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

/// The play tab (index 1): binds the current level, the reward-track button, the tasks and
/// offer buttons from the profile; its play button fills the run records and starts the level
/// through the loading scene. After repeated defeats at one player level it opens an offer.
///
/// The map's page count may be 1: everything that divides by the count less one treats a
/// single page as position 0. Profile figures are 64-bit and the run records 32-bit: they
/// are clamped on the way, never wrapped.
class PlayViewController : public pb::Component, public IPlayViewEvents {
 public:
  static constexpr const char* _battlePassButtonClaimClassName = "play-battle-pass-button--claim";
  static constexpr int _tabIndex = 1;
  static constexpr const char* DefeatLevelKey = "defeat-level";
  static constexpr const char* DefeatAttemptsKey = "defeat-attempts";

  pb::EventList<> OnSettingsButtonClicked;
  pb::EventList<> OnBattlePassButtonClicked;
  pb::EventList<> OnStarterPackButtonClicked;
  pb::EventList<> OnFrioPackButtonClicked;
  pb::EventList<> OnTarenPackButtonClicked;
  pb::EventList<> OnNoAdsButtonClicked;
  pb::EventList<> OnTasksButtonClicked;

  void OnTabSelected(int index);
  void Show();
  void Hide();
  void BindView();
  void OnStarterPackAvailabilityChanged() { BindPacks(); }
  void OnFrioBadgeChanged() { BindPacks(); }
  void OnTarenBadgeChanged() { BindPacks(); }
  void OnNoAdsBadgeChanged() { BindPacks(); }
  void OnPowerIconClick();

  void OnPlayClick() override;
  void OnStarterPackClick() override;
  void OnFrioPackClick() override;
  void OnTarenPackClick() override;
  void OnNoAdsClick() override;
  void OnTasksClick() override;
  void OnSettingsClick() override;
  void OnBattlePassClick() override;

  /// Whether some reward up to `tier` (or the end bonus) is still to be claimed.
  static bool AnyRewardToClaim(const BattlePassDTO& state, int tier, int tierCount);
  /// Whether the `attempts`-th defeat in a row at one player level opens an offer: from
  /// `cliff` on, except multiples of `interval`; an interval of 0 or below excludes none.
  static bool SpecialOfferDue(int attempts, int cliff, int interval);
  /// A 64-bit profile figure as a run record's 32-bit one, clamped.
  static int ToRunValue(int64_t value);

  bool ShowStarterPack() const { return _showStarterPack; }
  bool ShowFrioPack() const { return _showFrioPack; }
  bool ShowTarenPack() const { return _showTarenPack; }

  static void Describe(pb::Fields<PlayViewController>& f) {
    f.Field("OnSettingsButtonClicked", &PlayViewController::OnSettingsButtonClicked)
        .Field("OnBattlePassButtonClicked", &PlayViewController::OnBattlePassButtonClicked)
        .Field("OnStarterPackButtonClicked", &PlayViewController::OnStarterPackButtonClicked)
        .Field("OnFrioPackButtonClicked", &PlayViewController::OnFrioPackButtonClicked)
        .Field("OnTarenPackButtonClicked", &PlayViewController::OnTarenPackButtonClicked)
        .Field("OnNoAdsButtonClicked", &PlayViewController::OnNoAdsButtonClicked)
        .Field("OnTasksButtonClicked", &PlayViewController::OnTasksButtonClicked)
        .Field("_storyConfig", &PlayViewController::_storyConfig)
        .Field("_lockingConfig", &PlayViewController::_lockingConfig)
        .Field("_battlePassConfig", &PlayViewController::_battlePassConfig)
        .Field("_inventoryConfig", &PlayViewController::_inventoryConfig)
        .Field("_specialOffersUnlockLevel", &PlayViewController::_specialOffersUnlockLevel)
        .Field("_specialOffersDefeatCliff", &PlayViewController::_specialOffersDefeatCliff)
        .Field("_specialOffersDefeatInterval", &PlayViewController::_specialOffersDefeatInterval)
        .Field("_inventoryViewController", &PlayViewController::_inventoryViewController)
        .Field("_alertLockedController", &PlayViewController::_alertLockedController)
        .Field("_canvasController", &PlayViewController::_canvasController);
    f.Method("OnTabSelected", &PlayViewController::OnTabSelected)
        .Method("Show", &PlayViewController::Show)
        .Method("Hide", &PlayViewController::Hide)
        .Method("BindView", &PlayViewController::BindView)
        .Method("OnStarterPackAvailabilityChanged", &PlayViewController::OnStarterPackAvailabilityChanged)
        .Method("OnFrioBadgeChanged", &PlayViewController::OnFrioBadgeChanged)
        .Method("OnTarenBadgeChanged", &PlayViewController::OnTarenBadgeChanged)
        .Method("OnNoAdsBadgeChanged", &PlayViewController::OnNoAdsBadgeChanged);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void BindPacks();
  void BindNoAdsBanner(int playerLevel);
  void BindBattlePass();
  void BindTasksBanner();
  void ShowSpecialOffer();
  static void TapSound();
  const StoryConfig& Story() const;
  const LockingConfig& Locking() const;

  std::shared_ptr<const StoryConfig> _storyConfig;
  std::shared_ptr<const LockingConfig> _lockingConfig;
  std::shared_ptr<const BattlePassConfig> _battlePassConfig;
  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  int _specialOffersUnlockLevel = 5;     ///< player level, lowest that can open the offer
  int _specialOffersDefeatCliff = 3;     ///< defeats in a row, lowest count that can open it
  int _specialOffersDefeatInterval = 2;  ///< defeats; counts that are multiples of it open nothing
  pb::Handle<InventoryViewController> _inventoryViewController;
  pb::Handle<AlertLockedController> _alertLockedController;
  pb::Handle<PlayCanvasController> _canvasController;
  pb::Handle<StarterPackHelper> _starterPackHelper;
  pb::Handle<PlayViewElements> _elements;
  pb::Handle<PlayViewAnimator> _animator;
  bool _showSpecialOffers = true;
  bool _showStarterPack = false;
  bool _showFrioPack = false;
  bool _showTarenPack = false;
  pb::Subscription _dataUpdated;
  pb::Subscription _powerIconClick;
};

}  // namespace planetbot
