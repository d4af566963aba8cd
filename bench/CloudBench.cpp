// Batches per second of the cloud module, embedded and over HTTP, for one player and for a
// hundred players, each batch ten commands answered with the whole profile. Every commit is
// durable (WAL, synchronous=FULL), so the figures include the disk's flushes.
//
// Each batch is what one client sends after a level: nine pick-ups and the level's end, under
// its client id with rising command ids, and server time moves on by a minute per batch, so
// every command is applied (none is refused as a repeat or as too early).
//
// Counters: batches_per_s (rate) and p99_ms (99th percentile latency of one batch).
// For stable figures run it with --benchmark_min_time=2.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "cloud/CloudModule.h"
#include "cloud/HttpServer.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "rules/profile/ProfileJson.h"

namespace {

using planetbot::BatchCommandDTO;
using planetbot::BatchCommandType;
using planetbot::ProfileJson;
using namespace planetbot::cloud;
using Clock = std::chrono::steady_clock;

// Ten commands that every profile accepts, whatever it already holds, once a minute.
nlohmann::json TenCommands() {
  std::vector<BatchCommandDTO> commands;
  const char* types[] = {"ARMOR",   "BLASTER",   "BOOTS",         "GLOVES", "HELMET",
                         "JETPACK", "KNEE_PADS", "SHOULDER_PADS", "ARMOR"};
  for (const char* type : types) {
    BatchCommandDTO c;
    c.Type = BatchCommandType::COLLECT_MATERIAL;
    c.Id = type;
    c.Param1 = 2;
    commands.push_back(c);
  }
  BatchCommandDTO c;
  c.Type = BatchCommandType::DEFEAT;
  c.Id = "0";
  c.Param1 = 10;
  c.Progress = planetbot::TaskProgressDTO{5, 1, 1, false, false, false};
  commands.push_back(c);
  return ProfileJson::EncodeCommands(commands);
}

// One client per player, numbering its commands as the queue does.
struct Sender {
  std::string ClientId;
  int64_t NextSeq = 0;
};

// The body of the next batch of `sender`: the ten commands under fresh ids.
std::string NextBody(Sender& sender, nlohmann::json commands) {
  for (auto& command : commands) command["Seq"] = sender.NextSeq++;
  return nlohmann::json{{"clientId", sender.ClientId}, {"commands", std::move(commands)}}.dump();
}

struct Fixture {
  std::filesystem::path Dir;
  std::unique_ptr<CloudModule> Module;
  std::vector<std::string> Tokens;
  std::vector<Sender> Senders;
  std::shared_ptr<pb::ManualWallClock> ServerClock = std::make_shared<pb::ManualWallClock>();

  explicit Fixture(int players, std::filesystem::path base = std::filesystem::temp_directory_path()) {
    pb::WallClock::Set(ServerClock);
    std::string pattern = (base / "planetbot-cloudbench-XXXXXX").string();
    Dir = mkdtemp(pattern.data());
    Module = std::make_unique<CloudModule>(CloudModule::Options{Dir / "cloud.db", "planetbot", 1});
    for (int i = 0; i < players; ++i) {
      Tokens.push_back(Module->SignInAnonymous(std::nullopt).Body["sessionToken"].get<std::string>());
      char id[33];
      std::snprintf(id, sizeof id, "%032x", i + 1);
      Senders.push_back(Sender{id});
    }
  }
  ~Fixture() {
    Module.reset();
    pb::WallClock::Set(nullptr);
    std::filesystem::remove_all(Dir);
  }
};

void Report(benchmark::State& state, std::vector<double>& latencies) {
  state.counters["batches_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (latencies.empty()) return;
  size_t index = std::min(latencies.size() - 1, latencies.size() * 99 / 100);
  std::nth_element(latencies.begin(), latencies.begin() + index, latencies.end());
  state.counters["p99_ms"] = latencies[index];
}

void RunEmbedded(benchmark::State& state, const std::filesystem::path& base) {
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  Fixture fixture(static_cast<int>(state.range(0)), base);
  nlohmann::json commands = TenCommands();
  std::vector<double> latencies;
  size_t next = 0;
  for (auto _ : state) {
    size_t player = next++ % fixture.Tokens.size();
    if (player == 0) fixture.ServerClock->Advance(pb::Seconds(60));
    auto start = Clock::now();
    CloudResponse answer =
        fixture.Module->ProcessBatchBody(fixture.Tokens[player], NextBody(fixture.Senders[player], commands));
    std::string body = answer.Body.dump();  // the answer as it would travel
    benchmark::DoNotOptimize(body);
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (answer.Status != 200) state.SkipWithError("a batch failed");
  }
  Report(state, latencies);
}

void Embedded(benchmark::State& state) {
  RunEmbedded(state, std::filesystem::temp_directory_path());
}

// The same on a memory file system, where a flush costs nothing: the module's own cost,
// apart from the disk's.
void EmbeddedInMemoryFs(benchmark::State& state) {
  if (!std::filesystem::is_directory("/dev/shm")) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  RunEmbedded(state, "/dev/shm");
}

void OverHttp(benchmark::State& state) {
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  Fixture fixture(static_cast<int>(state.range(0)));
  HttpServer server(*fixture.Module);
  if (!server.Bind("127.0.0.1", 0)) {
    state.SkipWithError("cannot bind");
    return;
  }
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  nlohmann::json commands = TenCommands();
  std::vector<double> latencies;
  size_t next = 0;
  for (auto _ : state) {
    size_t player = next++ % fixture.Tokens.size();
    if (player == 0) fixture.ServerClock->Advance(pb::Seconds(60));
    auto start = Clock::now();
    std::string body = NextBody(fixture.Senders[player], commands);
    httplib::Headers headers{{"Authorization", "Bearer " + fixture.Tokens[player]}};
    auto res = client.Post("/v1/modules/planetbot/functions/ProcessBatch", headers, body, "application/json");
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!res || res->status != 200) state.SkipWithError("a batch failed");
  }
  Report(state, latencies);
  server.Stop();
}

BENCHMARK(Embedded)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EmbeddedInMemoryFs)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(OverHttp)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
