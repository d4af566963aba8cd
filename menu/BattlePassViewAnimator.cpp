/*
 * Moves the textures, badges and glows of the reward track frame by frame. Texture offsets grow
 * with frame time and live in members, while the bob and the glow come from one clock value, so
 * the cards that are animated stay in step. Update works these values out once, then passes them
 * to AnimateCard for the rows that overlap the scroll viewport. AnimateView gates the whole step;
 * AnimatePremium and AnimateBonus extend it to the premium column and the bonus card.
 */
#include "menu/BattlePassViewAnimator.h"

#include <algorithm>

#include "hud/BadgeAnimationState.h"
#include "menu/BattlePassViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BattlePassViewAnimator);

namespace {

// Looks at the element's own resolved display; a hidden ancestor does not make this false.
bool Displayed(const pb::VisualElement& element) {
  return element.Resolved().Display != pb::DisplayStyle::None;
}

/// The element `levels` above `element`; null when the tree is not that deep.
const pb::VisualElement* Above(const pb::VisualElement& element, int levels) {
  const pb::VisualElement* at = &element;
  for (int i = 0; i < levels && at; ++i) at = at->GetParent();
  return at;
}

}  // namespace

void BattlePassViewAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetGameObject().GetComponent<BattlePassViewElements>();
}

void BattlePassViewAnimator::AnimateCard(pb::VisualElement& pattern, pb::VisualElement& badge,
                                         pb::VisualElement& glow, float offset, float bob,
                                         float glowOpacity) const {
  if (Displayed(pattern)) pattern.SetBackgroundPositionX(pb::StyleLength::Px(offset));
  if (Displayed(badge)) badge.SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(bob));
  if (Displayed(glow)) glow.SetOpacity(glowOpacity);
}

void BattlePassViewAnimator::Update() {
  if (!AnimateView) return;
  BattlePassViewElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  const float dt = pb::Time::DeltaTime();
  const BadgeAnimationState* clock = BadgeClock();
  const float relative = clock ? std::clamp(clock->RelativeOffset(), 0.0f, 1.0f) : 0.0f;
  // Maps the clock's 0 to 1 onto a swing from +_badgeOffset to -_badgeOffset: with an offset of 4,
  // 0 gives 4, 0.5 gives 0 and 1 gives -4.
  const float bob = _badgeOffset - 2 * _badgeOffset * relative;

  _buttonOffset += _buttonTextureSpeed * dt;
  if (Displayed(*e->PurchasePattern))
    e->PurchasePattern->SetBackgroundPositionX(pb::StyleLength::Px(_buttonOffset));
  if (Displayed(*e->ValueBadge))
    e->ValueBadge->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(bob));

  // Advances before the visibility test, so a row scrolled into view joins at the offset the other
  // rows already have.
  _cardOffset += _textureSpeed * dt;
  const pb::UIRect viewport = e->ScrollView->Viewport().WorldBound();
  const size_t tiers = e->FreePatterns.size();
  for (size_t i = 0; i < tiers; ++i) {
    // The row: the element six levels above the card's pattern.
    const pb::VisualElement* row = Above(*e->FreePatterns[i], 6);
    if (!row || !row->WorldBound().Overlaps(viewport)) continue;
    AnimateCard(*e->FreePatterns[i], *e->FreeBadges[i], *e->FreeGlows[i], _cardOffset, bob, relative);
    if (AnimatePremium)
      AnimateCard(*e->PremiumPatterns[i], *e->PremiumBadges[i], *e->PremiumGlows[i], _cardOffset, bob,
                  relative);
  }

  if (!AnimateBonus) return;
  _bonusOffset += _bonusTextureSpeed * dt;
  if (e->BonusItem->WorldBound().Overlaps(viewport))
    AnimateCard(*e->BonusPattern, *e->BonusBadge, *e->BonusGlow, _bonusOffset, bob, relative);
}

}  // namespace planetbot
