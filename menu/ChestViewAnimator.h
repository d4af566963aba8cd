#pragma once

#include <optional>

#include "foundation/time/SimpleTimer.h"
#include "hud/BadgeClockAnimator.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

class ChestViewElements;

/// What the chest screen's animator tells the components of its object.
class IChestViewAnimatorEvents {
 public:
  virtual ~IChestViewAnimatorEvents() = default;
  /// The two offers have risen out of the opened chest.
  virtual void OnLootContainerVisible() = 0;
};

/// The chest screen's motion: the offers rising out of the chest and settling back for the
/// choice, the title, claim button and separator sliding in, the screen flash and the light of
/// the opened chest, the tap prompt, and the offers' badges on the menu's badge clock.
class ChestViewAnimator : public BadgeClockAnimator {
 public:
  ChestViewAnimator() : BadgeClockAnimator(16) {}

  bool LightVisible = false;

  /// After `_lootContainerDelay` the offers rise to a quarter of the view's height, then
  /// `OnLootContainerVisible` is delivered.
  void AnimateLootContainer();
  /// The chest's light goes at once; after `_overviewDelay` the title, claim button and
  /// separator appear and the offers return to their place.
  void AnimateOverview();
  /// The flash overlay up to `_screenFlashOpacity` and back to 0.
  void ScreenFlash();
  /// The tap prompt is wanted shown (after `delay` seconds) or hidden (at once).
  void SetRevealLabelWanted(bool shown, float delay = 0);
  /// Back to the state before a showing: prompt not wanted, parts hidden, offers folded, every
  /// pending step and the flash dropped.
  void Reset();

  /// The chest bursts open (a clip event of the model).
  void OnChestOpen();
  /// The chest shakes while it waits for the tap (a clip event of the model).
  void OnChestShake();

  bool RevealLabelShown() const { return !_revealHidden; }
  float FlashOpacity() const { return _flashOpacity; }

  static void Describe(pb::Fields<ChestViewAnimator>& f) {
    f.Field("_screenFlashDurationIn", &ChestViewAnimator::_screenFlashDurationIn)
        .Field("_screenFlashDurationOut", &ChestViewAnimator::_screenFlashDurationOut)
        .Field("_screenFlashOpacity", &ChestViewAnimator::_screenFlashOpacity)
        .Field("_lootContainerDelay", &ChestViewAnimator::_lootContainerDelay)
        .Field("_overviewDelay", &ChestViewAnimator::_overviewDelay)
        .Field<float>("_badgeOffset", &ChestViewAnimator::_badgeOffset);
    f.Method("OnChestOpen", &ChestViewAnimator::OnChestOpen)
        .Method("OnChestShake", &ChestViewAnimator::OnChestShake);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RaiseLootContainer();
  void ShowOverviewParts();
  void SetFlash(float opacity);
  pb::Tween Own(pb::Tween tween);

  float _screenFlashDurationIn = 0.1f;   ///< seconds, >= 0
  float _screenFlashDurationOut = 0.3f;  ///< seconds, >= 0
  float _screenFlashOpacity = 0.5f;      ///< 0..1
  float _lootContainerDelay = 1.7f;      ///< seconds from the tap to the offers rising
  float _overviewDelay = 1;              ///< seconds from the overview's start to its parts

  float _flashOpacity = 0;
  std::optional<SimpleTimer> _lootContainerTimer;
  std::optional<SimpleTimer> _overviewTimer;
  std::optional<SimpleTimer> _revealTimer;
  bool _revealWanted = false;
  bool _revealHidden = true;
  int _generation = 0;  ///< bumped by every reset: a flash of an older showing stops
  pb::Handle<ChestViewElements> _elements;
};

}  // namespace planetbot
