#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The ranged droid variants' shot sounds, called from content (the droid's `OnShoot`, clip
/// events); each variant calls its own.
class RangedDroidFeedback : public pb::Component {
 public:
  void PlayRangedDroidShoot();
  void PlayRangedDroid2Shoot();
  void PlayOmniRangedDroidShoot();
  void PlayMultiRangedDroidShoot();

  static void Describe(pb::Fields<RangedDroidFeedback>& f) {
    f.Method("PlayRangedDroidShoot", &RangedDroidFeedback::PlayRangedDroidShoot)
        .Method("PlayRangedDroid2Shoot", &RangedDroidFeedback::PlayRangedDroid2Shoot)
        .Method("PlayOmniRangedDroidShoot", &RangedDroidFeedback::PlayOmniRangedDroidShoot)
        .Method("PlayMultiRangedDroidShoot", &RangedDroidFeedback::PlayMultiRangedDroidShoot);
  }
};

}  // namespace planetbot
