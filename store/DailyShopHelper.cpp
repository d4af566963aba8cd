#include "store/DailyShopHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DailyShopHelper);

void DailyShopHelper::Update() {
  pb::Seconds remaining{};
  if (!PlayerStateManager::Instance().FindDailyShopRotationDate(remaining)) return;
  const double left = std::max(0.0, remaining.count());
  const int64_t total = static_cast<int64_t>(std::floor(left));
  const int hours = static_cast<int>(std::min<int64_t>(total / 3600, INT32_MAX));
  const int minutes = static_cast<int>(total / 60 % 60);
  const int seconds = static_cast<int>(total % 60);
  // The first answer always reports: a period already over reads 0, 0, 0 like the start
  // values, and the button would go on charging for re-rolls of a period that has ended.
  if (_reported && hours == _remainingHours && minutes == _remainingMinutes && seconds == _remainingSeconds)
    return;
  _reported = true;
  _remainingHours = hours;
  _remainingMinutes = minutes;
  _remainingSeconds = seconds;
  _progress = static_cast<float>(1.0 - left / PeriodSeconds);
  OnRemainingTimeChanged.Invoke();
}

}  // namespace planetbot
