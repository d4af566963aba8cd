#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menu/AlertLockedController.h"
#include "menu/Alerts.h"
#include "menu/BattlePassViewElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/rewards/BattlePassConfig.h"

namespace planetbot {

class BattlePassViewAnimator;
class MainMenuController;
class ParticlesController;
struct BattlePassDTO;

/// The full-screen reward track: one row per tier with a free and a premium card, filled by
/// power cores 30 at a time. Reached cards are claimed by a tap, the next tier can be bought
/// with coins, and once the last tier is reached the end bonus can be claimed once. Every
/// change goes through the player commands; the view rebinds on each profile update.
class BattlePassViewController : public pb::Component, public IBatltePassViewEvents {
 public:
  pb::EventList<> OnPurchaseBattlePass;
  pb::EventList<std::string, int, bool> OnMaterialPurchased;

  void Show();
  void Hide();
  /// The unlock alert's unlock: buys the power cores missing for the next tier with coins.
  void OnUnlockTier();
  /// The unlock alert's way to the shop: the track closes first, so the shop tab shows.
  void OnOpenShop();

  /// The track to show in place of the scene's; takes effect when the view starts.
  void SetConfig(std::shared_ptr<const BattlePassConfig> config) { _config = std::move(config); }

  bool Hidden() const { return _hidden; }
  /// The tier the view is scrolling to, -1 for none.
  int AutoScrollTier() const { return _autoScrollTier; }
  /// The scroll offset that centres tier `tier`'s row; false while the view is not laid out.
  bool GetScrollOffset(int tier, float& offset) const;

  void OnCloseClick() override;
  void OnPurchaseClick() override;
  void OnUnlockClick() override;
  void OnClaimReward(int tier, bool premium) override;
  void OnBonusClick() override;
  void OnInfoClick() override;

  static void Describe(pb::Fields<BattlePassViewController>& f) {
    f.Field("_config", &BattlePassViewController::_config)
        .Field("_alertUnlockTierController", &BattlePassViewController::_alertUnlockTierController)
        .Field("_alertLockedController", &BattlePassViewController::_alertLockedController)
        .Field("_maxHeaderScrollOffset", &BattlePassViewController::_maxHeaderScrollOffset)
        .Field("_snappingSpeed", &BattlePassViewController::_snappingSpeed)
        .Field("OnPurchaseBattlePass", &BattlePassViewController::OnPurchaseBattlePass)
        .Field("OnMaterialPurchased", &BattlePassViewController::OnMaterialPurchased);
    f.Method("Show", &BattlePassViewController::Show)
        .Method("Hide", &BattlePassViewController::Hide)
        .Method("OnUnlockTier", &BattlePassViewController::OnUnlockTier)
        .Method("OnOpenShop", &BattlePassViewController::OnOpenShop);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  const BattlePassConfig& Config() const;
  int CurrentTier(int64_t powerCores, int& remaining) const;
  void BuildRows();
  void BindView();
  void BindRow(const BattlePassRow& row, int tier, int reached, const BattlePassDTO& pass);
  void BindBonus(int reached, const BattlePassDTO& pass);
  /// Moves the unlock row after the current tier's row; whether a tier follows it.
  bool PlaceUnlockRow(int reached);
  void PlayClaimFeedback(int tier, bool premium, const std::vector<BattlePassRewardConfig>& rewards);
  void StartFirstShowScroll();

  std::shared_ptr<const BattlePassConfig> _config;
  pb::Handle<AlertUnlockTierController> _alertUnlockTierController;
  pb::Handle<AlertLockedController> _alertLockedController;
  float _maxHeaderScrollOffset = 320;
  float _snappingSpeed = 10;

  pb::Handle<MainMenuController> _mainMenuController;
  pb::Handle<ParticlesController> _particles;
  pb::Handle<BattlePassViewElements> _elements;
  pb::Handle<BattlePassViewAnimator> _animator;
  pb::Subscription _dataUpdated;
  bool _hidden = true;
  bool _firstShow = true;
  int _autoScrollTier = -1;
  float _headerOffset = 0;  ///< the header's offset last applied
};

}  // namespace planetbot
