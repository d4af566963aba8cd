#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// The texts of one notification.
struct NotificationContent {
  std::string Title;
  std::string Body;
  static void Describe(pb::Fields<NotificationContent>& f) {
    f.Field("Title", &NotificationContent::Title).Field("Body", &NotificationContent::Body);
  }
};

}  // namespace planetbot
