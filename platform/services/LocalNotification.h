#pragma once

#include <cstdint>
#include <string>

namespace pb {

enum class NotificationImportance { Low = 0, Default = 1, High = 2 };

/// A channel notifications are posted on (registered once per start).
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
};

/// One notification scheduled with the platform.
struct LocalNotification {
  int Id = 0;
  std::string Title;
  std::string Body;
  std::string ChannelId;
  int64_t FireTimeUtc = 0;  ///< seconds since 1970-01-01 UTC
};

enum class NotificationPermission { NotRequested = 0, Granted = 1, Denied = 2, DeniedDontAskAgain = 3 };

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

}  // namespace pb
