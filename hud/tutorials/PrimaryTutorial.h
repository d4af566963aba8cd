#pragma once

#include "hud/tutorials/Tutorial.h"
#include "platform/core/Event.h"

namespace planetbot {

/// Teaches the automatic blaster: complete at the first enemy destroyed anywhere, or, with
/// `_clearSectionToComplete`, at the first section cleared.
class PrimaryTutorial : public Tutorial {
 public:
  PrimaryTutorial() : Tutorial("RELEASE and stand still", "to fire at enemies") {}

  /// Shows the hint without a pause; bound in content.
  void Show();

  static void Describe(pb::Fields<PrimaryTutorial>& f) {
    DescribeHint(f);
    f.Field("_clearSectionToComplete", &PrimaryTutorial::_clearSectionToComplete);
    f.Method("Show", &PrimaryTutorial::Show);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Finish();

  bool _clearSectionToComplete = false;  ///< wait for a section clear instead of a kill
  pb::Subscription _enemyDestroyed, _sectionClear;
};

}  // namespace planetbot
