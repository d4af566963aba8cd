/*
 * Awake looks up the bar's elements, BindValues sets the figures, and Update moves each running
 * count one frame towards its target through Step. Coins and parts have a Count each, so one can
 * wait on its delay timer while the other runs. The skip-ads figure is written directly and never
 * counts.
 */
#include "hud/ResourceBarAnimator.h"

#include <cmath>
#include <tuple>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ResourceBarAnimator);

namespace {

template <class T = pb::VisualElement>
std::shared_ptr<T> FindIn(const pb::VisualElement& under, const char* name) {
  auto element = under.Q<T>(name);
  if (!element)
    throw pb::InvalidOperationError(std::string("The resource bar has no element \"") + name + "\".");
  return element;
}

}  // namespace

void ResourceBarAnimator::Awake() {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document) throw pb::InvalidOperationError("The resource bar needs a UI document on its object.");
  auto bar = FindIn(document->RootVisualElement(), "resource-bar");
  SkipAdsLabel = FindIn<pb::Label>(*bar, "skip-ads-label");
  SkipAdsInfinity = FindIn(*bar, "skip-ads-infinity");
  PartsLabel = FindIn<pb::Label>(*bar, "tech-parts-label");
  CoinsLabel = FindIn<pb::Label>(*bar, "coins-label");
  PartsIcon = FindIn(*bar, "tech-parts-icon");
  CoinsIcon = FindIn(*bar, "coins-icon");
}

// The speed follows from the distance left, so a large change takes as long as a small one: 100 to
// 250 in 0.75 s runs at 200 units per second. A retarget during a count starts from the figure
// reached so far.
void ResourceBarAnimator::Retarget(Count& count, int64_t target) const {
  count.Target = target;
  const double distance = std::fabs(static_cast<double>(target) - count.Current);
  count.Animate = distance != 0;
  // A duration of zero or less falls back to 0.75, which keeps the division finite.
  count.Speed = distance / (_resourceBarUpdateDuration > 0 ? _resourceBarUpdateDuration : 0.75f);
}

void ResourceBarAnimator::BindValues(bool skipAllAds, int64_t skipAds, int64_t coins, int64_t parts,
                                     bool animated) {
  if (SkipAdsLabel) {
    SkipAdsLabel->SetText(pb::Format::N0(skipAds));
    SkipAdsLabel->SetDisplay(skipAllAds ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  }
  if (SkipAdsInfinity)
    SkipAdsInfinity->SetDisplay(skipAllAds ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  if (animated) {
    Retarget(_coins, coins);
    Retarget(_parts, parts);
    return;
  }
  // Current moves together with Target, so that the next animated bind counts from this value and
  // not from an older one.
  for (auto [count, value, label] :
       {std::tuple{&_coins, coins, CoinsLabel.get()}, std::tuple{&_parts, parts, PartsLabel.get()}}) {
    count->Target = value;
    count->Animate = false;
    count->Current = static_cast<double>(value);
    if (label) label->SetText(pb::Format::N0(value));
  }
}

void ResourceBarAnimator::OnCoinsParticles() {
  // The timer only gates Step, so the new target may be bound before or after this call. A further
  // burst replaces the timer and the wait starts again.
  _coins.DelayTimer = SimpleTimer::CreateFromSeconds(_particlesUpdateDelay);
}

void ResourceBarAnimator::OnPartsParticles() {
  _parts.DelayTimer = SimpleTimer::CreateFromSeconds(_particlesUpdateDelay);
}

void ResourceBarAnimator::Step(Count& count, pb::Label* label, pb::VisualElement* icon, float deltaTime) {
  if (!count.Animate || !SimpleTimer::ExpiredOrNotRunning(count.DelayTimer)) return;
  const double target = static_cast<double>(count.Target);
  const double step = count.Speed * deltaTime;
  // Landing on the target when the rest fits into one step prevents overshooting: at 200 units per
  // second and a 0.016 s frame the step is 3.2, so a remainder of 3 ends the count.
  if (std::fabs(target - count.Current) <= step)
    count.Current = target;
  else
    count.Current += target > count.Current ? step : -step;
  const auto shown = static_cast<int64_t>(count.Current);  // the fraction dropped
  if (label) label->SetText(pb::Format::N0(shown));
  bool highlight = false;
  if (shown == count.Target) {
    count.Animate = false;
    if (icon) icon->SetScale(1);
  } else {
    // Only a rising figure enlarges its icon; one that counts down keeps the normal scale.
    highlight = shown < count.Target;
  }
  if (highlight != count.IconHighlighted) {
    count.IconHighlighted = highlight;
    if (icon) icon->SetScale(highlight ? _iconScale : 1.0f);
  }
}

void ResourceBarAnimator::Update() {
  const float dt = pb::Time::DeltaTime();
  Step(_coins, CoinsLabel.get(), CoinsIcon.get(), dt);
  Step(_parts, PartsLabel.get(), PartsIcon.get(), dt);
}

}  // namespace planetbot
