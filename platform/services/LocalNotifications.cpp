#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/PrivateFile.h"

namespace pb {

namespace {

std::shared_ptr<LocalNotifications>& CurrentLocalNotifications() {
  static std::shared_ptr<LocalNotifications> slot;
  return slot;
}

int64_t ToSeconds(UtcTime t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

LocalNotifications& LocalNotifications::Default() {
  if (!CurrentLocalNotifications())
    CurrentLocalNotifications() =
        std::make_shared<LocalNotifications>(DataDirectory::Get() / "notifications.json");
  return *CurrentLocalNotifications();
}

void LocalNotifications::SetDefault(std::shared_ptr<LocalNotifications> service) {
  CurrentLocalNotifications() = std::move(service);
}

LocalNotifications::LocalNotifications(std::filesystem::path file) : _file(std::move(file)) {
  Load();
}

void LocalNotifications::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(_file, ec)) return;
  nlohmann::json j;
  try {
    std::ifstream in(_file);
    j = nlohmann::json::parse(in);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
  } catch (const std::exception& e) {
    Log::Error("The notifications file \"" + _file.string() + "\" is corrupt (" + e.what() +
               "); it is moved aside and the notifications start empty.");
    std::filesystem::rename(_file, _file.string() + ".corrupt", ec);
    return;
  }
  auto bad = [&](const std::string& what) {
    Log::Error("The notifications file \"" + _file.string() + "\" has a malformed " + what +
               "; it is left out.");
  };
  if (j.contains("channels") && j["channels"].is_array()) {
    for (auto& c : j["channels"]) {
      try {
        NotificationChannel ch{
            c.at("Id").get<std::string>(), c.at("Name").get<std::string>(),
            c.at("Description").get<std::string>(),
            static_cast<NotificationImportance>(std::clamp(c.at("Importance").get<int>(), 0, 2))};
        _channels.push_back(ch);
      } catch (const std::exception&) {
        bad("channel");
      }
    }
  }
  if (j.contains("notifications") && j["notifications"].is_array()) {
    for (auto& n : j["notifications"]) {
      try {
        LocalNotification ln{n.at("Id").get<int>(), n.at("Title").get<std::string>(),
                             n.at("Body").get<std::string>(), n.at("ChannelId").get<std::string>(),
                             n.at("FireTimeUtc").get<int64_t>()};
        auto same = [&](const LocalNotification& o) { return o.Id == ln.Id; };
        std::erase_if(_notifications, same);
        _notifications.push_back(ln);
      } catch (const std::exception&) {
        bad("notification");
      }
    }
  }
  std::sort(_notifications.begin(), _notifications.end(), [](auto& a, auto& b) { return a.Id < b.Id; });
}

void LocalNotifications::Save() const {
  nlohmann::json j;
  j["channels"] = nlohmann::json::array();
  for (auto& c : _channels)
    j["channels"].push_back({{"Id", c.Id},
                             {"Name", c.Name},
                             {"Description", c.Description},
                             {"Importance", static_cast<int>(c.Importance)}});
  j["notifications"] = nlohmann::json::array();
  for (auto& n : _notifications)
    j["notifications"].push_back({{"Id", n.Id},
                                  {"Title", n.Title},
                                  {"Body", n.Body},
                                  {"ChannelId", n.ChannelId},
                                  {"FireTimeUtc", n.FireTimeUtc}});
  std::error_code ec;
  std::filesystem::create_directories(_file.parent_path(), ec);
  auto temp = _file;
  temp += ".tmp";
  // A temporary file left by a crash may have any mode: it is made afresh.
  std::filesystem::remove(temp, ec);
  PrivateFile::Create(temp);
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!out.good()) {
      Log::Error("Could not write the notifications file \"" + temp.string() + "\".");
      return;
    }
  }
  std::filesystem::rename(temp, _file, ec);
  if (ec) Log::Error("Could not replace the notifications file \"" + _file.string() + "\": " + ec.message());
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  if (channel.Id.empty()) throw ArgumentError("A notification channel needs an id.");
  auto it = std::find_if(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channel.Id; });
  if (it != _channels.end())
    *it = channel;
  else
    _channels.push_back(channel);
  Save();
}

Task<NotificationPermission> LocalNotifications::RequestPermission() {
  TaskSource<NotificationPermission> source;
  _work.Post([this, source]() mutable {
    _permission = PermissionAnswer;
    source.SetResult(_permission);
  });
  return source.GetTask();
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
  if (std::none_of(_channels.begin(), _channels.end(),
                   [&](auto& c) { return c.Id == notification.ChannelId; }))
    throw ArgumentError("Cannot schedule notification " + std::to_string(notification.Id) + " on channel \"" +
                        notification.ChannelId + "\", which is not registered.");
  std::erase_if(_notifications, [&](auto& n) { return n.Id == notification.Id; });
  _notifications.push_back(notification);
  std::sort(_notifications.begin(), _notifications.end(), [](auto& a, auto& b) { return a.Id < b.Id; });
  Save();
}

void LocalNotifications::ScheduleIn(LocalNotification notification, Seconds after) {
  notification.FireTimeUtc =
      ToSeconds(WallClock::UtcNow() + std::chrono::duration_cast<UtcTime::duration>(after));
  Schedule(notification);
}

void LocalNotifications::Cancel(int id) {
  if (std::erase_if(_notifications, [&](auto& n) { return n.Id == id; }) > 0) Save();
}

NotificationStatus LocalNotifications::GetStatus(int id) const {
  auto it = std::find_if(_notifications.begin(), _notifications.end(), [&](auto& n) { return n.Id == id; });
  if (it == _notifications.end()) return NotificationStatus::Unknown;
  return it->FireTimeUtc <= ToSeconds(WallClock::UtcNow()) ? NotificationStatus::Delivered
                                                           : NotificationStatus::Scheduled;
}

}  // namespace pb
