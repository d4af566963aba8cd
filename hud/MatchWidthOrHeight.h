#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Chooses once, when it starts, how the UI document on its object scales with the screen:
/// tablet-like screens (height over width at most `_maxTabletAspectRatio`) follow the
/// height, phones blend width and height.
class MatchWidthOrHeight : public pb::Component {
 public:
  /// The match for a screen of `width` x `height` pixels.
  float MatchFor(float width, float height) const;

  static void Describe(pb::Fields<MatchWidthOrHeight>& f) {
    f.Field("_maxTabletAspectRatio", &MatchWidthOrHeight::_maxTabletAspectRatio)
        .Field("_tabletMatch", &MatchWidthOrHeight::_tabletMatch)
        .Field("_phoneMatch", &MatchWidthOrHeight::_phoneMatch);
  }

 protected:
  void Start() override;

 private:
  float _maxTabletAspectRatio = 1.7f;  ///< height over width, > 0
  float _tabletMatch = 1;              ///< 0 .. 1
  float _phoneMatch = 0.5f;            ///< 0 .. 1
};

}  // namespace planetbot
