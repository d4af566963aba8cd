// planetbot: the game, headless. Starts the platform, opens the first scene and runs the
// frame loop at the target frame rate until a signal or --seconds ends it.
//
//   planetbot [--seconds N] [--fast] [--content DIR] [--data-dir DIR] [--cloud http://HOST:PORT]
//             [--input-script PATH] [--autoplay SEED [--autoplay-report FILE]]
//
// --fast steps frames of 1/frame-rate seconds without waiting (simulated time).
// --cloud plays against a running planetbot-cloud instead of the embedded cloud module.
// --input-script replays a content input script through the same controls a finger drives:
// once from the first frame (scope "Game", the default), or each time the level scene opens
// (scope "Level").
// --autoplay is test tooling (tools/playthrough): the autoplayer plays the player's current
// stage from the menu's play button, taps through the views after it, writes its result to
// the report file and ends the game.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/GameServices.h"
#include "foundation/time/SceneName.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/input/ScriptedInputSource.h"
#include "tools/autoplay/Autoplayer.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) {
  g_stop = true;
}

struct Options {
  double Seconds = -1;
  bool Fast = false;
  std::string CloudUrl;         ///< empty: the embedded cloud module
  std::string InputScript;      ///< content path; empty: no scripted input
  long long AutoplaySeed = -1;  ///< >= 0: the autoplayer plays (test tooling)
  std::string AutoplayReport;
};

void Usage() {
  std::cerr << "usage: planetbot [--seconds N] [--fast] [--content DIR] [--data-dir DIR] [--cloud "
               "http://HOST:PORT] [--input-script PATH] [--autoplay SEED [--autoplay-report FILE]]\n";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seconds") {
      try {
        options.Seconds = std::stod(next());
      } catch (...) {
        Usage();
        return 2;
      }
    } else if (a == "--fast") {
      options.Fast = true;
    } else if (a == "--content") {
      pb::Content::SetRoot(next());
    } else if (a == "--data-dir") {
      pb::DataDirectory::Set(next());
    } else if (a == "--cloud") {
      options.CloudUrl = next();
    } else if (a == "--input-script") {
      options.InputScript = next();
    } else if (a == "--autoplay") {
      const std::string seed = next();
      if (seed.empty() || seed.size() > 9 || seed.find_first_not_of("0123456789") != std::string::npos) {
        Usage();
        return 2;
      }
      options.AutoplaySeed = std::stoll(seed);
    } else if (a == "--autoplay-report") {
      options.AutoplayReport = next();
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::cerr << "planetbot: unknown option " << a << "\n";
      Usage();
      return 2;
    }
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  int exitCode = 0;
  try {
    // Before the engine and gone after it: the synchroniser's calls run through these.
    planetbot::GameServices services(options.CloudUrl);
    pb::EngineOptions engineOptions;
    engineOptions.UsePreferences = true;
    pb::Engine engine(engineOptions);
    pb::Log::Info("planetbot starting; content " + pb::Content::Root().string() + ", data " +
                  pb::DataDirectory::Get().string());
    if (!options.InputScript.empty() && !pb::Content::Exists(options.InputScript)) {
      pb::Log::Error("The input script \"" + options.InputScript + "\" is not in the content folder.");
      return 2;
    }
    // A level-scope script starts with each level, so its times count from the level's first
    // frame; a game-scope one runs once from the first frame, on an object kept across loads.
    pb::Subscription scriptOnLevel;
    auto scope = pb::ScriptedInputSource::Scope::Game;
    if (!options.InputScript.empty()) {
      try {
        scope = pb::ScriptedInputSource::ParseScope(pb::Content::ReadJson(options.InputScript),
                                                    options.InputScript);
      } catch (const std::exception& e) {
        pb::Log::Error(std::string("The input script could not be played: ") + e.what());
        return 2;
      }
    }
    if (!options.InputScript.empty() && scope == pb::ScriptedInputSource::Scope::Game) {
      auto* holder = engine.CreateGameObject("ScriptedInput");
      engine.DontDestroyOnLoad(holder);
      holder->AddComponent<pb::ScriptedInputSource>()->Script = options.InputScript;
      pb::Log::Info("Replaying input script " + options.InputScript + " in the game.");
    } else if (!options.InputScript.empty()) {
      scriptOnLevel = engine.Scenes().OnSceneLoaded.Subscribe([&](pb::Scene& scene, pb::LoadSceneMode) {
        if (scene.GetPath() != planetbot::SceneName::Game) return;
        auto* holder = engine.CreateGameObject("ScriptedInput");
        holder->AddComponent<pb::ScriptedInputSource>()->Script = options.InputScript;
        pb::Log::Info("Replaying input script " + options.InputScript + " in the level.");
      });
    }
    if (options.AutoplaySeed >= 0) {
      auto* holder = engine.CreateGameObject("Autoplayer");
      engine.DontDestroyOnLoad(holder);
      auto* autoplayer = holder->AddComponent<planetbot::Autoplayer>();
      autoplayer->Seed = static_cast<uint32_t>(options.AutoplaySeed);
      autoplayer->ReportPath = options.AutoplayReport;
    }
    if (!engine.Scenes().LoadScene(planetbot::SceneName::Splash)) return 1;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double elapsed = 0;
    while (!g_stop && !engine.QuitRequested()) {
      double frame = 1.0 / engine.TargetFrameRate();
      double dt;
      if (options.Fast) {
        dt = frame;
      } else {
        auto target =
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        std::this_thread::sleep_until(target);
        auto now = Clock::now();
        dt = std::chrono::duration<double>(now - last).count();
        last = now;
      }
      engine.Step(static_cast<float>(dt));
      elapsed += dt;
      if (options.Seconds >= 0 && elapsed >= options.Seconds) break;
    }
    pb::Log::Info("planetbot stopping after " + std::to_string(engine.FrameCount()) + " frames");
    if (!pb::Preferences::Save()) exitCode = 1;
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("planetbot stopped on an error: ") + e.what());
    exitCode = 1;
  }
  return exitCode;
}
