#pragma once

#include <vector>

#include "backend/notifications/NotificationContent.h"

namespace planetbot {

/// Texts and the level of the menu's notifications, a configuration asset.
struct MobileNotificationsConfig {
  int MinPlayerLevelToAskForConsent = 2;  ///< player level from which permission is asked for, >= 0
  /// The come-back notifications, posted a day apart in a shuffled order.
  std::vector<NotificationContent> Notifications = {
      {"Long time no see!", "In your absence, the robots have become stronger! They must be eliminated!"},
      {"Your jetpack is getting rusty!", "Come back and show those robots who is the boss!"},
      {"Your enemies are learning dance moves...", "And trust me, it is not pretty. Come fix this!"},
  };
  NotificationContent DailyShopNotification{"New daily deals!",
                                            "Free items just hit the shop. Come and get them!"};
  NotificationContent TasksNotification{"New daily quests!", "Claim your daily login rewards."};

  static void Describe(pb::Fields<MobileNotificationsConfig>& f) {
    f.Field("MinPlayerLevelToAskForConsent", &MobileNotificationsConfig::MinPlayerLevelToAskForConsent)
        .Field("Notifications", &MobileNotificationsConfig::Notifications)
        .Field("DailyShopNotification", &MobileNotificationsConfig::DailyShopNotification)
        .Field("TasksNotification", &MobileNotificationsConfig::TasksNotification);
  }
};

}  // namespace planetbot
