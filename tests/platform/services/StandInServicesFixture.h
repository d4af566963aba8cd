#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

namespace servicetest {

/// A running engine whose frames deliver the stand-ins' answers.
class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<pb::Engine>(); }
  void TearDown() override { engine.reset(); }
  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }

  std::unique_ptr<pb::Engine> engine;
};

}  // namespace servicetest
