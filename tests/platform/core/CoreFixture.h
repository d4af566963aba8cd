/*
 * Gives each test a fresh engine over the test content and puts the shared state back afterwards:
 * the content root, the template cache and the journal are reached outside the engine and would
 * otherwise leak between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestComponents.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneReader.h"

namespace coretest {

/// An engine over the test content of this folder, with an empty active scene.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/platform/core/content");
    pb::SceneReader::ClearTemplateCache();
    Journal().clear();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
  }
  void TearDown() override {
    // The engine goes first, so that its objects are torn down while the test content root is
    // still set.
    engine.reset();
    pb::Content::SetRoot(_savedRoot);
    pb::SceneReader::ClearTemplateCache();
  }
  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }

  std::unique_ptr<pb::Engine> engine;

 private:
  std::filesystem::path _savedRoot;
};

}  // namespace coretest
