#pragma once

#include "hud/tutorials/Tutorial.h"
#include "platform/core/Event.h"

namespace planetbot {

/// Teaches the jetpack: the hint shows while the robot is inside a valve's trigger before a
/// gap, and the first press of the jetpack button completes the lesson.
class JetpackTutorial : public Tutorial {
 public:
  JetpackTutorial() : Tutorial("Activate JETPACK", "and fly across the gap") {}

  /// Bound in content to the valve's enter list: the hint, unless learnt.
  void OnValveEnter();
  /// Bound in content to the valve's exit list: the hint goes, learnt or not.
  void OnValveExit();

  static void Describe(pb::Fields<JetpackTutorial>& f) {
    DescribeHint(f);
    f.Method("OnValveEnter", &JetpackTutorial::OnValveEnter)
        .Method("OnValveExit", &JetpackTutorial::OnValveExit);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  pb::Subscription _jetpackButton;
};

}  // namespace planetbot
