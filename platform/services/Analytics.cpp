/*
 * Turns analytics events into single-line JSON, logs them and appends them to a file. A
 * process-wide slot holds the service in use: Get fills an empty slot with the file service, and
 * Set replaces it.
 */
#include "platform/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/PrivateFile.h"

namespace pb {

namespace {
std::shared_ptr<IAnalyticsService>& CurrentAnalytics() {
  static std::shared_ptr<IAnalyticsService> service;
  return service;
}
}  // namespace

FileAnalyticsService::FileAnalyticsService()
    : FileAnalyticsService(DataDirectory::Get() / "analytics.jsonl") {}

FileAnalyticsService::FileAnalyticsService(std::filesystem::path file) : _file(std::move(file)) {}

void FileAnalyticsService::RecordEvent(const AnalyticsEvent& event) {
  const std::string line = Analytics::ToJsonLine(event);
  Log::Info("Analytics event " + line);
  // Comes before the stream is opened, which would otherwise create a missing file itself.
  PrivateFile::Create(_file);
  std::ofstream out(_file, std::ios::app);
  if (out) out << line << '\n';
  // Only the first failure is logged, to keep the log readable, but later events still try to
  // write.
  if (!out && !_writeFailed) {
    _writeFailed = true;
    Log::Error("Cannot write analytics events to " + _file.string() + ".");
  }
}

IAnalyticsService& Analytics::Get() {
  auto& service = CurrentAnalytics();
  if (!service) service = std::make_shared<FileAnalyticsService>();
  return *service;
}

void Analytics::Set(std::shared_ptr<IAnalyticsService> service) {
  CurrentAnalytics() = std::move(service);
}

std::string Analytics::ToJsonLine(const AnalyticsEvent& event) {
  // Starting from an explicit object makes an event without parameters give {} and not null.
  // Parameters keep their order, and a repeated name keeps the last value.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& p : event.Parameters) std::visit([&](const auto& v) { parameters[p.Name] = v; }, p.Value);
  nlohmann::ordered_json j;
  j["event"] = event.Name;
  j["parameters"] = std::move(parameters);
  return j.dump();
}

}  // namespace pb
