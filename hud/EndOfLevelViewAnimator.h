#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/Tween.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

class EndOfLevelViewElements;

/// What the victory and defeat views' animators share: the currency box's slide, the two
/// counters and the icon bounces. Style values are set inline; the style sheet's transitions
/// ease them. Waits and counters run on the game clock.
class EndOfLevelViewAnimator : public pb::Component {
 public:
  void UpdateCurrencyBox(bool hidden);
  /// Counts the coins label from 0 to `endValue` over `_counterDuration`, in plain digits.
  void CountCoins(int endValue);
  void CountParts(int endValue);
  /// Puts every element back where the presentation starts from.
  virtual void Reset() = 0;
  void BounceCoins();
  void BounceParts();

  int Coins() const { return _coins; }
  int Parts() const { return _parts; }

 protected:
  template <class D>
  static void DescribeShared(pb::Fields<D>& f) {
    using A = EndOfLevelViewAnimator;
    f.Field("_buttonDelay", static_cast<float D::*>(&A::_buttonDelay))
        .Field("_labelDelay", static_cast<float D::*>(&A::_labelDelay))
        .Field("_counterDuration", static_cast<float D::*>(&A::_counterDuration))
        .Field("_currencyBounceDuration", static_cast<float D::*>(&A::_currencyBounceDuration))
        .Field("_currencyBounceScale", static_cast<float D::*>(&A::_currencyBounceScale));
  }
  /// The view's elements, once found; null otherwise.
  EndOfLevelViewElements* Elements() const;
  void Awake() override;
  /// The elements component of this object.
  virtual EndOfLevelViewElements* FindElements() const = 0;
  /// Sets opacity 1 (or 0) and a translation in per cent of the element's size.
  static void Place(pb::VisualElement& element, float opacity, float x, float y);
  /// The shared first steps of a presentation: the title zooms in and the labels and
  /// triangles slide to their places (`midY`: the middle triangle's rest translation).
  void PresentTitle(float midY);

  float _buttonDelay = 0.5f;              ///< seconds after the title step
  float _labelDelay = 0.75f;              ///< seconds after the button step
  float _counterDuration = 1.5f;          ///< seconds of each counter
  float _currencyBounceDuration = 0.15f;  ///< seconds a currency icon stays enlarged
  float _currencyBounceScale = 1.25f;     ///< enlarged icon scale

 private:
  pb::StepList Bounce(bool coins);

  pb::Handle<pb::Component> _elements;
  int _coins = 0, _parts = 0;
  pb::Tween _coinsTween, _partsTween;
};

}  // namespace planetbot
