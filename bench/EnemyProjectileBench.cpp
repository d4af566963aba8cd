// Enemy weapon figures: the cost of one fixed step with 200 enemy projectiles (spiralling, so
// they stay in the air) and 20 lobbed bombs in flight or rolling, over a walled floor.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "enemies/common/EnemyBomb.h"
#include "enemies/common/EnemyProjectile.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using pb::Vector3;

// Builds a walled floor, shots and bombs, then times one `Step` per benchmark iteration. The shots
// are made once and have to last the whole run, while the bombs are replaced every 90 iterations
// with the timer paused. Each time objects are made, an untimed `Step` follows, so their first
// frame stays out of the figure. The closing counters tell whether the intended load was really
// there.
class BenchProjectile : public planetbot::EnemyProjectile {
 public:
  BenchProjectile() { _maxLifeTime = 1e6f; }

 protected:
  void OnPlayerHit() override {}
};

class BenchBomb : public planetbot::EnemyBomb {
 public:
  int Landed = 0;

 protected:
  void OnBombLanded() override { ++Landed; }
};

void Block(pb::Engine& engine, const char* layer, Vector3 center, Vector3 size) {
  auto* go = engine.CreateGameObject(layer);
  go->SetLayer(pb::LayerMask::NameToLayer(layer));
  go->GetTransform().SetPosition(center);
  go->AddComponent<pb::BoxCollider>()->Size = size;
}

// `trigger` picks between two kinds of body: a shot is a kinematic trigger without gravity, moved
// by its own component, and a bomb is a solid body that falls and rolls.
pb::GameObject* Body(pb::Engine& engine, const char* name, Vector3 at, float radius, bool trigger) {
  auto* go = engine.CreateGameObject(name);
  go->SetLayer(pb::LayerMask::NameToLayer("EnemyProjectiles"));
  go->GetTransform().SetPosition(at);
  auto* sphere = go->AddComponent<pb::SphereCollider>();
  sphere->Radius = radius;
  sphere->IsTrigger = trigger;
  auto* body = go->AddComponent<pb::Rigidbody>();
  body->SetIsKinematic(trigger);
  body->UseGravity = !trigger;
  return go;
}

std::vector<pb::Handle<BenchBomb>> ThrowBombs(pb::Engine& engine) {
  std::vector<pb::Handle<BenchBomb>> bombs;
  for (int i = 0; i < 20; ++i) {
    // Two rows of ten, 4 m apart in x from -19 to 17, thrown towards each other: from z -24 to -18
    // and from z 18 to 12. The height equals the bomb's radius, so each starts just touching the
    // floor at y 0.
    Vector3 origin(-19.0f + static_cast<float>(i % 10) * 4, 0.3f, i < 10 ? -24.0f : 18.0f);
    auto* bomb = Body(engine, "Bomb", origin, 0.3f, false)->AddComponent<BenchBomb>();
    bomb->Data = {20, origin, origin + Vector3(0, 0, i < 10 ? 6.0f : -6.0f), 0};
    bombs.emplace_back(bomb);
  }
  return bombs;
}

void BM_FixedStepWithEnemyShotsAndBombs(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Warning);
  planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 1000, 20, {}, false, false, false, false, 0);
  pb::Engine engine;
  const float step = engine.FixedDeltaTime();
  Block(engine, "Ground", {0, -0.5f, 0}, {60, 1, 60});
  for (float side : {-30.0f, 30.0f}) {
    Block(engine, "Covers", {side, 1, 0}, {1, 2, 60});
    Block(engine, "Covers", {0, 1, side}, {60, 2, 1});
  }
  // Shots on circles of radius 10 x 2 / pi (about 6.4 m), spread over the middle of the floor.
  for (int i = 0; i < 200; ++i) {
    // Shot 45 stands in column 5 and layer 2, at x -6, y 1.6 and z -3. Columns span x -12 to 10.8,
    // so even a circle's full width of 12.7 m to either side stays inside the walls at 29.5.
    Vector3 at(-12.0f + static_cast<float>(i % 20) * 1.2f, 1.0f + static_cast<float>(i / 20) * 0.3f,
               -6.0f + static_cast<float>(i % 7));
    auto* shot = Body(engine, "Shot", at, 0.15f, true)->AddComponent<BenchProjectile>();
    shot->Data.Damage = 10;
    shot->Data.Spin = 90;
    shot->Data.FirePosition = at;
    shot->Data.FireVelocity = {0, 0, 10};
  }
  auto bombs = ThrowBombs(engine);
  engine.Step(step);
  int round = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    // Each round throws the bombs afresh: 0.3 s of flight, then 1.5 s of rolling.
    if (++round == 90) {
      state.PauseTiming();
      // Rounds are counted in steps, not seconds: 90 steps make 1.8 s only with a fixed step of
      // 0.02 s.
      round = 0;
      for (auto& b : bombs)
        if (b) b->GetGameObject().Destroy();
      bombs = ThrowBombs(engine);
      // Starts the new bombs before the clock runs again.
      engine.Step(step);
      state.ResumeTiming();
    }
    float before = pb::Time::FixedTime();
    engine.Step(step);
    // Adding 0.5 rounds to the nearest whole step, so 0.995 from float error still counts as 1
    // instead of being cut to 0.
    steps += static_cast<int64_t>((pb::Time::FixedTime() - before) / step + 0.5f);
  }
  state.counters["fixedStepsPerIteration"] =
      static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["shots"] =
      static_cast<double>(engine.FindObjectsOfType<planetbot::EnemyProjectile>().size());
  int moving = 0;
  // A snapshot after the last iteration, so it depends on how far into its round the run stopped.
  for (auto& b : bombs) moving += b && (b->Flying() || b->Rolling()) ? 1 : 0;
  state.counters["bombsMoving"] = moving;
}
BENCHMARK(BM_FixedStepWithEnemyShotsAndBombs)->Unit(benchmark::kMillisecond);

}  // namespace
