// One idle frame of the main menu as the menu scene holds it: the document's panel with its
// styles and layout, the frame's badge blink, the resource bar and the tab screens, with a
// profile installed and nothing flying. Goal: under 2 ms.

#include <benchmark/benchmark.h>

#include "MenuBenchScene.h"

namespace planetbot {
namespace {

void IdleMenuFrame(benchmark::State& state) {
  const auto source = menubench::Setup();
  PlayerStateManager::Instance().UpdateData(menubench::MenuProfile(source));
  auto engine = menubench::BuildMenu(source, state);
  for (auto _ : state) engine->Step(1.0f / 60.0f);
  engine.reset();
}

BENCHMARK(IdleMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
