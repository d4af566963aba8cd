#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Task.h"
#include "platform/core/WallClock.h"
#include "platform/services/LocalNotification.h"
#include "platform/services/ServiceScheduler.h"

namespace pb {

/// The platform's local notifications: channels, the permission to post, and notifications
/// scheduled by id. On this machine a stand-in keeps the channels and notifications in
/// `notifications.json` in the data directory, so they survive restarts and can be listed;
/// a notification whose time has come (by `pb::WallClock`) reads as delivered. The file is
/// written atomically after each change; a corrupt one is reported, moved aside to
/// "<file>.corrupt" and replaced.
class LocalNotifications {
 public:
  /// The service over the data directory's file.
  static LocalNotifications& Default();
  static void SetDefault(std::shared_ptr<LocalNotifications> service);

  explicit LocalNotifications(std::filesystem::path file);

  /// Stand-in: the user's answer to a permission request.
  NotificationPermission PermissionAnswer = NotificationPermission::Granted;

  void RegisterChannel(const NotificationChannel& channel);
  const std::vector<NotificationChannel>& Channels() const { return _channels; }

  /// Asks the user; the answer comes in a later frame.
  Task<NotificationPermission> RequestPermission();
  NotificationPermission Permission() const { return _permission; }

  /// Posts a notification under its id, replacing one already there. Raises ArgumentError
  /// for a channel that was not registered.
  void Schedule(const LocalNotification& notification);
  /// Schedules to fire `after` from now.
  void ScheduleIn(LocalNotification notification, Seconds after);
  void Cancel(int id);
  NotificationStatus GetStatus(int id) const;
  /// Every notification held, by id.
  std::vector<LocalNotification> List() const { return _notifications; }
  const std::filesystem::path& File() const { return _file; }

 private:
  void Load();
  void Save() const;

  std::filesystem::path _file;
  std::vector<NotificationChannel> _channels;
  std::vector<LocalNotification> _notifications;
  NotificationPermission _permission = NotificationPermission::NotRequested;
  PostedWork _work;
};

}  // namespace pb
