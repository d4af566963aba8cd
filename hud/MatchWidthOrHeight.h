#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Chooses once, when it starts, how the UI document on its object scales with the screen:
/// tablet-like screens (height over width at most `_maxTabletAspectRatio`) follow the
/// height, phones blend width and height. Later changes of the screen are not followed.
class MatchWidthOrHeight : public pb::Component {
 public:
  /// The match for a screen of `width` x `height` pixels.
  float MatchFor(float width, float height) const;

  static void Describe(pb::Fields<MatchWidthOrHeight>& f) { DescribeMatch(f); }

 protected:
  void Start() override;
  /// Gives the chosen match to what this component scales.
  virtual void ApplyMatch(float match);

  template <class T>
  static void DescribeMatch(pb::Fields<T>& f) {
    f.template Field<float>("_maxTabletAspectRatio", &T::_maxTabletAspectRatio)
        .template Field<float>("_tabletMatch", &T::_tabletMatch)
        .template Field<float>("_phoneMatch", &T::_phoneMatch);
  }

  float _maxTabletAspectRatio = 1.7f;  ///< height over width, > 0
  float _tabletMatch = 1;              ///< 0 .. 1
  float _phoneMatch = 0.5f;            ///< 0 .. 1
};

/// The same choice for the canvas scaler on its object.
class MatchWidthOrHeightCanvas : public MatchWidthOrHeight {
 public:
  static void Describe(pb::Fields<MatchWidthOrHeightCanvas>& f) { DescribeMatch(f); }

 protected:
  void ApplyMatch(float match) override;
};

}  // namespace planetbot
