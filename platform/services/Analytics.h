#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pb {

/// A parameter value of an analytics event.
using AnalyticsValue = std::variant<std::string, int32_t, int64_t, bool>;

struct AnalyticsParameter {
  std::string Name;
  AnalyticsValue Value;
};

/// A named event with its parameters in order.
struct AnalyticsEvent {
  std::string Name;
  std::vector<AnalyticsParameter> Parameters;
};

/// The analytics event service of the cloud backend. It accepts events only once the
/// backend services have started; the game marks that with `SetInitialized`.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void RecordEvent(const AnalyticsEvent& event) = 0;
  bool IsInitialized() const { return _initialized; }
  void SetInitialized(bool initialized) { _initialized = initialized; }

 private:
  bool _initialized = false;
};

/// Appends each event as one JSON line to `analytics.jsonl` in the data directory and logs it.
/// A file that cannot be written is reported once and the events still reach the log.
class FileAnalyticsService final : public IAnalyticsService {
 public:
  FileAnalyticsService();
  explicit FileAnalyticsService(std::filesystem::path file);
  void RecordEvent(const AnalyticsEvent& event) override;
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  bool _writeFailed = false;
};

/// Keeps every event in memory, for tests.
class RecordingAnalyticsService final : public IAnalyticsService {
 public:
  void RecordEvent(const AnalyticsEvent& event) override { _events.push_back(event); }
  const std::vector<AnalyticsEvent>& Events() const { return _events; }
  void Clear() { _events.clear(); }

 private:
  std::vector<AnalyticsEvent> _events;
};

/// The process-wide analytics service (a file service on first use unless replaced).
class Analytics {
 public:
  static IAnalyticsService& Get();
  /// Replaces the service; null goes back to a fresh file service.
  static void Set(std::shared_ptr<IAnalyticsService> service);
  /// The event as one JSON object: {"event": name, "parameters": {...}}.
  static std::string ToJsonLine(const AnalyticsEvent& event);
};

}  // namespace pb
