#pragma once

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasRawImage.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The full-screen canvas behind the chest opening and the rank-up reveal: a pattern that
/// tiles at its pixel size and scrolls diagonally (with a speed burst on demand), and the
/// fill, outline, shadow and chest layers the chest screen switches on.
class ChestCanvasAnimator : public pb::Component {
 public:
  void Show();
  void Hide();
  bool Hidden() const { return _hidden; }
  /// Switches each layer on or off; the shadow turns transparent black and the outline's
  /// scale 0, ready for their animations.
  void Configure(bool fill, bool shadow, bool outline, bool chest);
  /// The pattern's speed from low to high after a pause, and back to low.
  void AnimateBackgroundSpeed();
  void AnimateOutlineAppear();
  void AnimateOutlineDisappear();
  /// Fades the shadow in or out.
  void AnimateShadow(bool visible);
  /// The x and y of the chest image's local scale.
  pb::Vector2 ChestScale() const;

  float Speed() const { return _speed; }
  float TextureOffset() const { return _textureOffset; }

  static void Describe(pb::Fields<ChestCanvasAnimator>& f) {
    f.Field("_pattern", &ChestCanvasAnimator::_pattern)
        .Field("_fill", &ChestCanvasAnimator::_fill)
        .Field("_outline", &ChestCanvasAnimator::_outline)
        .Field("_shadow", &ChestCanvasAnimator::_shadow)
        .Field("_chest", &ChestCanvasAnimator::_chest)
        .Field("_textureSpeedLow", &ChestCanvasAnimator::_textureSpeedLow)
        .Field("_textureSpeedHigh", &ChestCanvasAnimator::_textureSpeedHigh)
        .Field("_textureSpeedDelay", &ChestCanvasAnimator::_textureSpeedDelay)
        .Field("_textureSpeedDuration1", &ChestCanvasAnimator::_textureSpeedDuration1)
        .Field("_textureSpeedDuration2", &ChestCanvasAnimator::_textureSpeedDuration2)
        .Field("_textureSpeedEase1", &ChestCanvasAnimator::_textureSpeedEase1)
        .Field("_textureSpeedEase2", &ChestCanvasAnimator::_textureSpeedEase2)
        .Field("_shadowDuration", &ChestCanvasAnimator::_shadowDuration);
    f.Method("Show", &ChestCanvasAnimator::Show)
        .Method("Hide", &ChestCanvasAnimator::Hide)
        .Method("AnimateShadow", &ChestCanvasAnimator::AnimateShadow);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyUVRect();
  void OutlineSteps(const float (*steps)[3], int count);
  pb::Tween Own(pb::Tween tween, const void* target);

  pb::Handle<pb::CanvasRawImage> _pattern;
  pb::Handle<pb::CanvasImage> _fill;
  pb::Handle<pb::CanvasImage> _outline;
  pb::Handle<pb::CanvasImage> _shadow;
  pb::Handle<pb::CanvasImage> _chest;
  float _textureSpeedLow = 60;
  float _textureSpeedHigh = 1000;
  float _textureSpeedDelay = 0.5f;
  float _textureSpeedDuration1 = 1;
  float _textureSpeedDuration2 = 1.5f;
  pb::Ease _textureSpeedEase1 = pb::Ease::InSine;
  pb::Ease _textureSpeedEase2 = pb::Ease::OutSine;
  float _shadowDuration = 0.25f;

  float _textureOffset = 0;
  float _speed = 60;
  bool _hidden = true;
  int _speedTarget = 0;    ///< tween target of the speed burst
  int _outlineTarget = 0;  ///< tween target of the outline's scale
  int _shadowTarget = 0;   ///< tween target of the shadow's fade
};

}  // namespace planetbot
