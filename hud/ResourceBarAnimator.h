#pragma once

#include <cstdint>
#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// The resource bar's figures: coins, tech parts and skip-ad tokens. Bound values show at
/// once or count towards the new value; a count waits while a particle burst is still flying
/// towards the bar. On an object with a UI document holding "resource-bar".
class ResourceBarAnimator : public pb::Component {
 public:
  std::shared_ptr<pb::Label> SkipAdsLabel;             ///< "skip-ads-label"
  std::shared_ptr<pb::VisualElement> SkipAdsInfinity;  ///< "skip-ads-infinity"
  std::shared_ptr<pb::Label> PartsLabel;               ///< "tech-parts-label"
  std::shared_ptr<pb::Label> CoinsLabel;               ///< "coins-label"
  std::shared_ptr<pb::VisualElement> PartsIcon;        ///< "tech-parts-icon"
  std::shared_ptr<pb::VisualElement> CoinsIcon;        ///< "coins-icon"

  void BindValues(bool skipAllAds, int64_t skipAds, int64_t coins, int64_t parts, bool animated);
  /// A coin burst has started: the coin count holds back until it reaches the bar.
  void OnCoinsParticles();
  void OnPartsParticles();

  /// The figures being shown (a count in between while it runs).
  double CurrentCoins() const { return _coins.Current; }
  double CurrentParts() const { return _parts.Current; }

  static void Describe(pb::Fields<ResourceBarAnimator>& f) {
    f.Field("_resourceBarUpdateDuration", &ResourceBarAnimator::_resourceBarUpdateDuration)
        .Field("_particlesUpdateDelay", &ResourceBarAnimator::_particlesUpdateDelay)
        .Field("_iconScale", &ResourceBarAnimator::_iconScale);
    f.Method("OnCoinsParticles", &ResourceBarAnimator::OnCoinsParticles)
        .Method("OnPartsParticles", &ResourceBarAnimator::OnPartsParticles);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  /// One counted figure. Doubles hold every int64 balance up to 2^53 exactly, where a float
  /// would already round above 2^24.
  struct Count {
    bool Animate = false;
    double Speed = 0;  ///< units per second
    double Current = 0;
    int64_t Target = 0;
    SimpleTimerRef DelayTimer;
    bool IconHighlighted = false;
  };
  void Retarget(Count& count, int64_t target) const;
  void Step(Count& count, pb::Label* label, pb::VisualElement* icon, float deltaTime);

  float _resourceBarUpdateDuration = 0.75f;  ///< seconds a count takes to its new value, > 0
  float _particlesUpdateDelay = 1.4f;        ///< seconds a count holds back after a burst starts, >= 0
  float _iconScale = 1.35f;                  ///< icon scale while its figure counts up
  Count _coins, _parts;
};

}  // namespace planetbot
