#pragma once

#include <string>
#include <string_view>

#include "hud/AttackButtonStyle.h"
#include "hud/tutorials/ITutorial.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// What every tutorial shares: its two hint lines, shown in the tutorial banner, and its
/// completion, which happens at most once.
class Tutorial : public pb::Component, public ITutorial {
 public:
  bool IsComplete() const override { return _complete; }

 protected:
  Tutorial(std::string line1, std::string line2)
      : _hintLine1(std::move(line1)), _hintLine2(std::move(line2)) {}

  template <class T>
  static void DescribeHint(pb::Fields<T>& f) {
    f.Field("_hintLine1", static_cast<std::string T::*>(&Tutorial::_hintLine1))
        .Field("_hintLine2", static_cast<std::string T::*>(&Tutorial::_hintLine2));
  }

  /// Shows the hint in the banner (which ignores it while another hint is open).
  void ShowHint(bool pause) const;
  /// Marks the lesson learnt; `name` goes to the log.
  void MarkComplete(std::string_view name);
  static void CompleteBanner();
  static void HideBanner(bool showIndicatorUI);
  static void SetShotgunButtonStyle(AttackButtonStyle style);
  static void SetMissileButtonStyle(AttackButtonStyle style);

  std::string _hintLine1;
  std::string _hintLine2;
  bool _complete = false;
};

}  // namespace planetbot
