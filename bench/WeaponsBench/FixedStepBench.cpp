// Weapon figures: one fixed step with 40 blaster shots and 10 missiles in flight over a
// covered arena, the shots and missiles drawn from their pools and returned as their lives
// end, so the firing is steady; the step's time and its heap allocations: the game's own
// (`allocations_per_step`) and those Bullet makes through its allocator (`bullet_blocks_per_step`).

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "bench/CountingAllocator.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/PlayerMissile.h"
#include "player/PlayerProjectile.h"

namespace planetbot {
namespace {

using pb::Vector3;

std::atomic<int64_t> g_bulletBlocks{0};

void* BulletAllocate(size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_bulletBlocks.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void BulletFree(void* p) {
  std::free(p);
}

void Block(pb::Engine& engine, const char* layer, Vector3 center, Vector3 size) {
  auto* go = engine.CreateGameObject(layer);
  go->SetLayer(pb::LayerMask::NameToLayer(layer));
  go->GetTransform().SetPosition(center);
  go->AddComponent<pb::BoxCollider>()->Size = size;
}

void BM_WeaponsFixedStep(benchmark::State& state) {
  // Bullet's default allocator is malloc and free too, so blocks made before this still free.
  btAlignedAllocSetCustom(BulletAllocate, BulletFree);
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Warning);
  PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 1000, 20, {}, false, false, false, false, 0);
  pb::Engine engine;
  engine.Scenes().SetActiveScene(engine.Scenes().CreateScene("Bench"));
  // Covers and idle enemies below the shots' height, so the shots fly over them (their sweeps
  // still meet them in the broadphase); no floor under the missiles, so they fall on until
  // their lives end and come back to be launched again.
  for (int i = 0; i < 24; ++i) {
    float angle = static_cast<float>(i) * 0.785f;
    float radius = 8.0f + static_cast<float>(i % 3) * 7;
    Block(engine, "Covers", {std::cos(angle) * radius, 0.75f, std::sin(angle) * radius}, {2.5f, 1.5f, 1});
  }
  for (int i = 0; i < 10; ++i) {
    auto* e = engine.CreateGameObject("Enemy");
    e->SetLayer(pb::LayerMask::NameToLayer("Enemies"));
    e->GetTransform().SetPosition({-20.0f + 4.0f * static_cast<float>(i), 0, 30});
    e->AddComponent<pb::CapsuleCollider>()->Center = {0, 1, 0};
  }
  auto problems = pb::SceneReader::BuildScene(engine, pb::Json{{"objects", pb::Json::parse(R"([
        { "name": "Muzzle", "position": [0, 3, 0], "components": [
            { "type": "PlayerProjectileSpawner", "fields": { "_projectile": "Prefabs/Player/PlayerProjectile" } },
            { "type": "PlayerMissileSpawner", "fields": { "_missileTemplate": "Prefabs/Player/PlayerMissile" } } ] } ])")}},
                                              "bench", *engine.Scenes().GetActiveScene());
  for (auto& p : problems) state.SkipWithError(p.c_str());
  auto* muzzle = engine.Find("Muzzle");
  auto* shots = muzzle->GetComponent<PlayerProjectileSpawner>();
  auto* launcher = muzzle->GetComponent<PlayerMissileSpawner>();
  const float dt = engine.FixedDeltaTime();
  int fired = 0;
  std::vector<PlayerProjectile*> flying;
  flying.reserve(64);
  auto fire = [&] {
    float angle = static_cast<float>(fired++) * 0.61f;
    Vector3 direction(std::cos(angle), 0, std::sin(angle));
    PlayerProjectile* p = shots->SpawnProjectile(direction);
    p->SetData({12, 5, 0.09f, false, 0, p->GetTransform().GetPosition(), direction * 25.0f, false});
  };
  std::vector<PlayerMissile*> missiles;
  auto launch = [&](int i) {
    PlayerMissile* m = launcher->Spawn();
    float angle = static_cast<float>(i) * 0.63f;
    PlayerMissileData d;
    d.Origin = {0, 3, 0};
    d.Destination = {std::cos(angle) * 12, 0, std::sin(angle) * 12};
    m->Launch(d);
    return m;
  };
  missiles.reserve(16);
  int launched = 0;
  // A shot lives 5 s: one every 1/8 s keeps 40 out.
  const int shotEvery = std::getenv("NOFIRE") ? 1000000 : static_cast<int>(std::lround(5.0 / 40 / dt));
  int steps = 0;
  auto step = [&] {
    if (steps++ % shotEvery == 0) fire();
    // A missile whose life ended has gone back to the pool: another takes its place.
    std::erase_if(missiles, [](PlayerMissile* m) { return !m->GetGameObject().ActiveSelf(); });
    while (missiles.size() < 10) missiles.push_back(launch(launched++));
    engine.Step(dt);
  };
  // Fill the sky and let the pools settle: every shot and missile has come back once.
  for (int i = 0; i < static_cast<int>(16 / dt); ++i) step();
  int64_t allocations = 0, bulletBlocks = 0, measured = 0;
  int inFlightShots = 0, inFlightMissiles = 0;
  for (auto _ : state) {
    g_allocations.store(0);
    g_bulletBlocks.store(0);
    g_counting.store(true);
    step();
    g_counting.store(false);
    allocations += g_allocations.load();
    bulletBlocks += g_bulletBlocks.load();
    ++measured;
  }
  for (auto* p : engine.FindObjectsOfType<PlayerProjectile>()) inFlightShots += !p->Stopped();
  for (auto* m : engine.FindObjectsOfType<PlayerMissile>()) inFlightMissiles += m->Flying();
  state.counters["shots"] = inFlightShots;

  state.counters["missiles"] = inFlightMissiles;
  state.counters["allocations_per_step"] = measured ? static_cast<double>(allocations) / measured : 0;
  state.counters["bullet_blocks_per_step"] = measured ? static_cast<double>(bulletBlocks) / measured : 0;
}
BENCHMARK(BM_WeaponsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
