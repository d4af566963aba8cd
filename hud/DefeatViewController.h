#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "hud/EndOfLevelViewController.h"
#include "hud/IDefeatViewEvents.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

class DefeatViewAnimator;
class DefeatViewElements;
class GlobalColors;
class ParticlesController;
class ResourceBarController;

/// The defeat view: shows the level's coins and tech parts as uncollected until the player
/// keeps them with a skip-ad token (free when ad-free) or a rewarded ad; resume ends the run
/// as a defeat, with or without the loot, and goes back to the menu through the loading
/// scene. `Show` is reached from the level's lose event list in the scene content.
class DefeatViewController : public EndOfLevelViewController, public IDefeatViewEvents {
 public:
  static constexpr const char* buttonYellowClassName = "game-over-view__button--yellow";
  static constexpr const char* buttonOutlineClassName = "game-over-view__button--outline";
  static constexpr const char* defeatClassName = "chest-currency-container--defeat";

  /// The coin burst follows the claim within a tenth of a second.
  DefeatViewController() : EndOfLevelViewController(0.1f) {}

  bool LootCollected() const { return _lootCollected; }
  /// A rewarded ad of the claim is on its way.
  bool AdPending() const { return _adPending; }
  void Show();
  void Hide();
  void OnClaimClick() override;
  void OnResumeClick() override;

  /// Keeps the loot without an ad: free when ad-free, else one of the loadout's tokens
  /// while the run has not spent them all.
  void GrantRewards();
  void BindView();
  void BindLoot();
  void FinishLevel(bool lootCollected);

  static void Describe(pb::Fields<DefeatViewController>& f) {
    DescribeShared(f);
    f.Method("Show", &DefeatViewController::Show).Method("Hide", &DefeatViewController::Hide);
  }

 protected:
  void Awake() override;

 private:
  DefeatViewElements* View() const;
  DefeatViewAnimator* ViewAnimator() const;

  bool _lootCollected = false;
  bool _adPending = false;
};

}  // namespace planetbot
