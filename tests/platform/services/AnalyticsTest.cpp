/*
 * Checks how analytics events become JSON lines and where those lines go. The file tests write
 * into a fresh temporary folder, read the lines back and compare them with the log. The last test
 * swaps the global service for a recording one, which TearDown takes out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/services/Analytics.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix gives test processes running side by side different folders.
    _dir = fs::temp_directory_path() / ("planetbot-analytics-" + std::to_string(std::random_device{}()));
    fs::create_directories(_dir);
  }
  void TearDown() override {
    // The service is global, so one installed by a test would otherwise stay for the next.
    Analytics::Set(nullptr);
    fs::remove_all(_dir);
  }
  // A file that cannot be opened gives an empty list, not an error.
  std::vector<std::string> Lines(const fs::path& file) const {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  fs::path _dir;
};

TEST_F(AnalyticsTest, EventBecomesOneJsonLineWithItsParametersInOrder) {
  // The chest count does not fit in 32 bits, so it shows that 64-bit values are written whole.
  AnalyticsEvent e{"inventoryUpgrade",
                   {{"inventoryItemType", std::string("BLASTER")},
                    {"oldLevel", int32_t(4)},
                    {"chests", int64_t(5000000000LL)},
                    {"paidWithCoins", true}}};
  EXPECT_EQ(Analytics::ToJsonLine(e),
            R"({"event":"inventoryUpgrade","parameters":{"inventoryItemType":"BLASTER","oldLevel":4,)"
            R"("chests":5000000000,"paidWithCoins":true}})");
  EXPECT_EQ(Analytics::ToJsonLine({"openChest", {}}), R"({"event":"openChest","parameters":{}})");
}

TEST_F(AnalyticsTest, FileServiceAppendsLinesAndLogsEachEvent) {
  const fs::path file = _dir / "analytics.jsonl";
  FileAnalyticsService service(file);
  LogCapture log;
  service.RecordEvent({"missileUsed", {}});
  service.RecordEvent({"respawn", {{"level", int32_t(3)}}});
  EXPECT_EQ(Lines(file), (std::vector<std::string>{R"({"event":"missileUsed","parameters":{}})",
                                                   R"({"event":"respawn","parameters":{"level":3}})"}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, R"({"event":"respawn","parameters":{"level":3}})"));
}

TEST_F(AnalyticsTest, FileServiceDefaultsToTheDataDirectory) {
  // Set before the service is made, because the constructor without a path takes its folder from
  // here.
  DataDirectory::Set(_dir);
  FileAnalyticsService service;
  EXPECT_EQ(service.File(), _dir / "analytics.jsonl");
}

TEST_F(AnalyticsTest, UnwritableFileIsReportedOnceAndEventsStillReachTheLog) {
  // The folder "missing" is not created, so opening the file fails. Two events then give one
  // complaint, yet the second still reaches the log.
  FileAnalyticsService service(_dir / "missing" / "analytics.jsonl");
  LogCapture log;
  service.RecordEvent({"a", {}});
  service.RecordEvent({"b", {}});
  EXPECT_EQ(log.Count("Cannot write analytics events"), 1);
  EXPECT_TRUE(log.Contains(R"({"event":"b","parameters":{}})"));
}

TEST_F(AnalyticsTest, ServiceCanBeReplacedAndStartsUninitialised) {
  auto recording = std::make_shared<RecordingAnalyticsService>();
  EXPECT_FALSE(recording->IsInitialized());
  Analytics::Set(recording);
  EXPECT_EQ(&Analytics::Get(), recording.get());
  Analytics::Get().RecordEvent({"x", {}});
  // ASSERT stops the test here if nothing was recorded, since the next line reads element 0.
  ASSERT_EQ(recording->Events().size(), 1u);
  EXPECT_EQ(recording->Events()[0].Name, "x");
}

}  // namespace
}  // namespace pb
