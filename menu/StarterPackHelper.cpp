/*
 * Start loads the badge flags from the preferences and announces them, Update compares the
 * profile's starter pack with the stored figures, and the badge setters share SetBadge. Fields are
 * written before their event is raised, so a listener can read the new values through the getters.
 */
#include "menu/StarterPackHelper.h"

#include <cmath>

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Preferences.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StarterPackHelper);

void StarterPackHelper::Start() {
  // The stored number is the reverse of the flag: a missing key reads as 0 and shows the badge, a
  // stored 1 hides it.
  _frioBadge = pb::Preferences::GetInt(FrioBadgeKeyName, 0) <= 0;
  _tarenBadge = pb::Preferences::GetInt(TarenBadgeKeyName, 0) <= 0;
  _noAdsBadge = pb::Preferences::GetInt(NoAdsKeyName, 0) <= 0;
  OnFrioBadgeChanged.Invoke();
  OnTarenBadgeChanged.Invoke();
  OnNoAdsBadgeChanged.Invoke();
}

void StarterPackHelper::Update() {
  bool available = false;
  pb::Seconds remaining{0};
  if (!PlayerStateManager::Instance().FindStarterPack(available, remaining)) return;
  if (available != _starterPackAvailable) {
    _starterPackAvailable = available;
    OnAvailabilityChanged.Invoke();
  }
  // Once the pack is gone the last figures stay, for a label that is still fading out.
  if (!available) return;
  // Negative time becomes 0 before rounding down. 90061.7 seconds give 90061, which is 25 hours, 1
  // minute and 1 second.
  const int64_t total = static_cast<int64_t>(std::floor(std::max(0.0, remaining.count())));
  // Limited before the cast, so a huge remainder cannot overflow the int.
  const int hours = static_cast<int>(std::min<int64_t>(total / 3600, INT32_MAX));
  const int minutes = static_cast<int>(total / 60 % 60);
  const int seconds = static_cast<int>(total % 60);
  // Frames within the same whole second stop here.
  if (hours == _remainingHours && minutes == _remainingMinutes && seconds == _remainingSeconds) return;
  _remainingHours = hours;
  _remainingMinutes = minutes;
  _remainingSeconds = seconds;
  OnRemainingTimeChanged.Invoke();
}

void StarterPackHelper::SetDisplayFrioBadge(bool display) {
  SetBadge(_frioBadge, display, FrioBadgeKeyName, OnFrioBadgeChanged);
}

void StarterPackHelper::SetDisplayTarenBadge(bool display) {
  SetBadge(_tarenBadge, display, TarenBadgeKeyName, OnTarenBadgeChanged);
}

void StarterPackHelper::SetDisplayNoAdsBadge(bool display) {
  SetBadge(_noAdsBadge, display, NoAdsKeyName, OnNoAdsBadgeChanged);
}

void StarterPackHelper::SetBadge(bool& badge, bool display, const char* key, const pb::EventList<>& changed) {
  if (badge == display) return;
  badge = display;
  pb::Preferences::SetInt(key, display ? 0 : 1);
  changed.Invoke();
}

}  // namespace planetbot
