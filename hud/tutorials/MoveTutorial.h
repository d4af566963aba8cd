#pragma once

#include <optional>

#include "hud/tutorials/Tutorial.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace planetbot {

/// Teaches the stick: complete once the robot, moved by the stick, stands
/// `_moveDistanceToComplete` metres (on the ground, in a straight line) from where the stick
/// was first moved. Movement while the stick is released does not count.
class MoveTutorial : public Tutorial {
 public:
  MoveTutorial() : Tutorial("Use your THUMB", "to move") {}

  /// Shows the hint without a pause; bound in content.
  void Show();

  static void Describe(pb::Fields<MoveTutorial>& f) {
    DescribeHint(f);
    f.Field("_moveDistanceToComplete", &MoveTutorial::_moveDistanceToComplete);
    f.Method("Show", &MoveTutorial::Show);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float _moveDistanceToComplete = 3;  ///< metres on the ground, > 0
  pb::Handle<pb::GameObject> _player;
  std::optional<pb::Vector3> _startPosition;
  pb::Subscription _playerSpawned;
};

}  // namespace planetbot
