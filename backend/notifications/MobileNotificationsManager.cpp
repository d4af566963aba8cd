/*
 * Asks for the permission to post when the menu starts, then schedules the come-back notifications
 * and keeps the two daily ones up to date. `Start` shuffles the text indices and registers the
 * channels before it starts the permission coroutine, whose answer sets `_consentGranted`. Until
 * that flag is set, the shop and task handlers post nothing. The daily delays come from the
 * profile cached in `PlayerStateManager`.
 */
#include "backend/notifications/MobileNotificationsManager.h"

#include <algorithm>
#include <chrono>

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/LocalNotifications.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MobileNotificationsManager);

namespace {
// Added to both daily delays, so that the notification falls after the countdown has ended: 3600
// seconds left gives a delay of 3660.
constexpr pb::Seconds OneMinute{60.0};
}  // namespace

const MobileNotificationsConfig& MobileNotificationsManager::Config() const {
  // Content that clears the asset leaves the code's texts in force.
  static const MobileNotificationsConfig defaults;
  return _config ? *_config : defaults;
}

void MobileNotificationsManager::Start() {
  int64_t level = 0;
  // Without a profile the level is unknown, and this start asks for nothing. With the default
  // minimum of 2, a level 1 player is left alone too.
  if (!PlayerStateManager::Instance().FindPlayerLevel(level) ||
      level < Config().MinPlayerLevelToAskForConsent)
    return;
  // A uniform shuffle: each entry sorted by a fresh random key.
  std::vector<std::pair<float, int>> keyed;
  for (int i = 0; i < static_cast<int>(Config().Notifications.size()); ++i)
    keyed.push_back({pb::Random::Value(), i});
  // Compares the keys alone, so equal keys keep the order of the configuration. Keys 0.7, 0.2 and
  // 0.5 for entries 0, 1 and 2 give the order 1, 2, 0.
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  _indices.clear();
  for (auto& [key, index] : keyed) _indices.push_back(index);

  pb::LocalNotifications& service = pb::LocalNotifications::Default();
  // Both channels are registered before anything is posted, because Android 8 and later does not
  // show a notification whose channel does not exist.
  service.RegisterChannel(
      {GenericChannelId, "Generic notifications", "Generic notifications", pb::NotificationImportance::Low});
  service.RegisterChannel({FreeRewardsChannelId, "Free rewards", "Free daily deals, quests etc.",
                           pb::NotificationImportance::Default});
  StartCoroutine(AskForPermission());
}

pb::StepList MobileNotificationsManager::AskForPermission() {
  pb::Task<pb::NotificationPermission> request = pb::LocalNotifications::Default().RequestPermission();
  // Named, not a temporary: g++ 12 destroys temporaries of a co_await twice.
  pb::WaitUntil done([request] { return request.IsDone(); });
  co_await done;
  // A faulted request has no result to read, so it counts as not requested and ends in the default
  // branch below.
  pb::NotificationPermission answer =
      request.IsFaulted() ? pb::NotificationPermission::NotRequested : request.Result();
  switch (answer) {
    case pb::NotificationPermission::Granted: {
      pb::Log::Info("Android notification permission granted.");
      _consentGranted = true;
      // Clears the daily notifications that were already shown; one still waiting for its time is
      // kept.
      RemoveDeliveredNotification(DailyShopId);
      RemoveDeliveredNotification(TasksId);
      // Content may hold fewer than three come-back texts; post those there are.
      size_t count = std::min<size_t>(3, _indices.size());
      // Gives delays of 24, 48 and 72 hours. The ids are fixed and only the texts are shuffled, so
      // a later start of the menu moves the same three notifications forward instead of adding
      // more.
      for (size_t i = 0; i < count; ++i)
        ScheduleNotification(ComeBackIds[i], _indices[i], 24 * static_cast<int>(i + 1), GenericChannelId);
      break;
    }
    case pb::NotificationPermission::Denied:
      pb::Log::Warning("Android notification permission denied.");
      _consentGranted = false;
      break;
    case pb::NotificationPermission::DeniedDontAskAgain:
      pb::Log::Warning("Android notification permission denied with 'Don't ask again'.");
      _consentGranted = false;
      break;
    default:
      pb::Log::Warning("Android notification permission not requested or blocked.");
      _consentGranted = false;
      break;
  }
}

void MobileNotificationsManager::Post(int id, const NotificationContent& content,
                                      const std::string& channelId, pb::Seconds after) {
  pb::LocalNotification n;
  n.Id = id;
  n.Title = content.Title;
  n.Body = content.Body;
  n.ChannelId = channelId;
  pb::LocalNotifications::Default().ScheduleIn(n, after);
}

void MobileNotificationsManager::ScheduleNotification(int id, int index, int hours,
                                                      const std::string& channelId) {
  // The lower bound is tested too, since a negative index would turn into a huge one in the cast
  // to `size_t`.
  if (index < 0 || index >= static_cast<int>(Config().Notifications.size()))
    throw pb::ArgumentError("There is no come-back notification " + std::to_string(index) + ".");
  Post(id, Config().Notifications[static_cast<size_t>(index)], channelId, pb::Seconds(3600.0 * hours));
}

void MobileNotificationsManager::RemoveDeliveredNotification(int id) {
  pb::LocalNotifications& service = pb::LocalNotifications::Default();
  if (service.GetStatus(id) == pb::NotificationStatus::Delivered) service.Cancel(id);
}

void MobileNotificationsManager::ScheduleDailyShopNotification() {
  if (!_consentGranted) return;
  pb::Seconds remaining{0};
  if (!PlayerStateManager::Instance().FindDailyShopRotationDate(remaining)) return;
  Post(DailyShopId, Config().DailyShopNotification, FreeRewardsChannelId, OneMinute + remaining);
}

void MobileNotificationsManager::OnClaimTask(std::string /*taskId*/) {
  if (!_consentGranted) return;
  bool unlocked = false;
  pb::Seconds remaining{0};
  // Locked tasks also make `FindTasks` return true, with zero time left. Without the test of
  // `unlocked` they would get a notification one minute later.
  if (!PlayerStateManager::Instance().FindTasks(unlocked, remaining) || !unlocked) return;
  Post(TasksId, Config().TasksNotification, FreeRewardsChannelId, OneMinute + remaining);
}

}  // namespace planetbot
