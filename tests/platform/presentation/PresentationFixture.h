#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"

namespace presentationtest {

/// An engine over the test content of this folder, with an empty active scene.
class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/platform/presentation/content");
    pb::Assets::ClearCache();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
  }
  void TearDown() override {
    engine.reset();
    pb::Assets::ClearCache();
    pb::Content::SetRoot(_savedRoot);
  }
  /// Runs frames of 0.1 s until `seconds` of real time have passed.
  void Run(float seconds, float frame = 0.1f) { engine->StepSeconds(seconds, frame); }
  pb::GameObject* Make(const char* name) { return engine->CreateGameObject(name); }

  std::unique_ptr<pb::Engine> engine;

 private:
  std::filesystem::path _savedRoot;
};

}  // namespace presentationtest
