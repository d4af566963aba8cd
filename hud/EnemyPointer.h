#pragma once

#include <string>

#include "enemies/core/Enemy.h"
#include "hud/Pointer.h"

namespace planetbot {

/// The pointer toward an enemy: red while the enemy chases the robot, grey otherwise. An
/// enemy gone without a destruction report leaves the pointer where and as it last was.
class EnemyPointer : public Pointer {
 public:
  pb::Handle<Enemy> TargetEnemy;

  pb::Transform* Target() const override;

  static void Describe(pb::Fields<EnemyPointer>& f) {
    DescribePointer(f);
    f.Field("_redPointer", &EnemyPointer::_redPointer).Field("_greyPointer", &EnemyPointer::_greyPointer);
  }

 protected:
  void FrameStep() override;

 private:
  std::string _redPointer;
  std::string _greyPointer;
};

}  // namespace planetbot
