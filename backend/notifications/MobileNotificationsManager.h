#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/notifications/MobileNotificationsConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/WallClock.h"

namespace planetbot {

/// The menu's notifications: once the profile has reached a minimum level it asks for the
/// permission to post, schedules three come-back notifications a day apart, and, whenever
/// the shop or the tasks change, one for the moment the daily shop rotates or the daily
/// tasks renew. Each posting replaces the one under the same id.
class MobileNotificationsManager : public pb::Component {
 public:
  static constexpr const char* GenericChannelId = "default_channel";
  static constexpr const char* FreeRewardsChannelId = "free_rewards_channel";
  static constexpr int ComeBackIds[3] = {10001, 10002, 10003};
  static constexpr int DailyShopId = 20001;
  static constexpr int TasksId = 20002;

  void OnClaimFromAdShop() { ScheduleDailyShopNotification(); }
  void OnClaimFromDailyShop() { ScheduleDailyShopNotification(); }
  void OnRotateDailyShop() { ScheduleDailyShopNotification(); }
  void OnClaimTask(std::string taskId);
  /// Posts the come-back entry at `index` under `id`, `hours` from now.
  void ScheduleNotification(int id, int index, int hours, const std::string& channelId);
  /// Cancels a notification the platform reports as delivered.
  void RemoveDeliveredNotification(int id);

  bool ConsentGranted() const { return _consentGranted; }
  /// Replaces the texts and level (content sets them through `_config`).
  void SetConfig(std::shared_ptr<const MobileNotificationsConfig> config) { _config = std::move(config); }
  const std::vector<int>& Indices() const { return _indices; }

  static void Describe(pb::Fields<MobileNotificationsManager>& f) {
    f.Field("_config", &MobileNotificationsManager::_config);
    f.Method("OnClaimFromAdShop", &MobileNotificationsManager::OnClaimFromAdShop)
        .Method("OnClaimFromDailyShop", &MobileNotificationsManager::OnClaimFromDailyShop)
        .Method("OnRotateDailyShop", &MobileNotificationsManager::OnRotateDailyShop)
        .Method("OnClaimTask", &MobileNotificationsManager::OnClaimTask);
  }

 protected:
  void Start() override;

 private:
  const MobileNotificationsConfig& Config() const;
  pb::StepList AskForPermission();
  void ScheduleDailyShopNotification();
  void Post(int id, const NotificationContent& content, const std::string& channelId, pb::Seconds after);

  std::shared_ptr<const MobileNotificationsConfig> _config = std::make_shared<MobileNotificationsConfig>();
  std::vector<int> _indices;
  bool _consentGranted = false;
};

}  // namespace planetbot
