#pragma once

#include "enemies/common/EnemyAimLine.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The sniper's aim line: the shared aim line drawn along its object's forward axis, on to
/// `_extraDistance` beyond the target's ground distance.
class SniperAimLine : public EnemyAimLine {
 public:
  static void Describe(pb::Fields<SniperAimLine>& f) {
    DescribeAimLine(f);
    f.Field("_extraDistance", &SniperAimLine::_extraDistance);
  }

 protected:
  void Update() override;

 private:
  float _extraDistance = 4;  ///< metres beyond the target
};

}  // namespace planetbot
