#pragma once

#include "hud/BadgeClockAnimator.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace pb {
class VisualElement;
}

namespace planetbot {

class BattlePassViewElements;

/// While the reward track is shown: scrolls the textures of the pass button, of the cards in
/// view and of a claimable bonus card, and bobs their badges and pulses their glows with the
/// menu's shared badge clock. Rows outside the scroll viewport are left alone.
class BattlePassViewAnimator : public BadgeClockAnimator {
 public:
  BattlePassViewAnimator() : BadgeClockAnimator(16) {}

  bool AnimatePremium = false;
  bool AnimateBonus = false;

  float ButtonTextureOffset() const { return _buttonOffset; }
  float CardTextureOffset() const { return _cardOffset; }
  float BonusTextureOffset() const { return _bonusOffset; }

  static void Describe(pb::Fields<BattlePassViewAnimator>& f) {
    f.Field("_buttonTextureSpeed", &BattlePassViewAnimator::_buttonTextureSpeed)
        .Field<float>("_badgeOffset", &BattlePassViewAnimator::_badgeOffset)
        .Field("_textureSpeed", &BattlePassViewAnimator::_textureSpeed)
        .Field("_bonusTextureSpeed", &BattlePassViewAnimator::_bonusTextureSpeed);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void AnimateCard(pb::VisualElement& pattern, pb::VisualElement& badge, pb::VisualElement& glow,
                   float offset, float bob, float glowOpacity) const;

  float _buttonTextureSpeed = 160;  ///< units a second
  float _textureSpeed = 30;
  float _bonusTextureSpeed = -60;  ///< the bonus texture runs the other way
  float _buttonOffset = 0;
  float _cardOffset = 0;
  float _bonusOffset = 0;
  pb::Handle<BattlePassViewElements> _elements;
};

}  // namespace planetbot
