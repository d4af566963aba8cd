#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// On the shop's object: turns the daily shop's remaining time into whole hours, minutes and
/// seconds each frame, and reports only when one of them changes.
class DailyShopHelper : public pb::Component {
 public:
  static constexpr double PeriodSeconds = 24 * 3600.0;

  pb::EventList<> OnRemainingTimeChanged;

  int RemainingHours() const { return _remainingHours; }      ///< may exceed 23
  int RemainingMinutes() const { return _remainingMinutes; }  ///< 0..59
  int RemainingSeconds() const { return _remainingSeconds; }  ///< 0..59
  /// The elapsed fraction of a 24-hour period.
  float Progress() const { return _progress; }

  static void Describe(pb::Fields<DailyShopHelper>& f) {
    f.Field("OnRemainingTimeChanged", &DailyShopHelper::OnRemainingTimeChanged);
  }

 protected:
  void Update() override;

 private:
  int _remainingHours = 0;
  int _remainingMinutes = 0;
  int _remainingSeconds = 0;
  float _progress = 0;
  bool _reported = false;
};

}  // namespace planetbot
