#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Preferences.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/UIDocument.h"
#include "platform/ui/UITemplate.h"
#include "platform/ui/UITestDriver.h"

namespace uitest {

/// An engine over this folder's test content with one document open, on the headless
/// 1080 x 1920 screen (panel units equal pixels there).
class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/platform/ui/content");
    pb::StyleSheet::ClearCache();
    pb::UITemplate::ClearCache();
    pb::Device::Reset();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    driver = std::make_unique<pb::UITestDriver>(*engine);
  }
  void TearDown() override {
    driver.reset();
    engine.reset();
    pb::Device::Reset();
    pb::Content::SetRoot(_savedRoot);
    pb::StyleSheet::ClearCache();
    pb::UITemplate::ClearCache();
  }
  pb::UIDocument& Open(const std::string& source, int sortingOrder = 0) {
    // Fields are set before the component wakes, as content would set them.
    auto* go = engine->CreateGameObject("Document " + source);
    go->SetActive(false);
    auto* doc = go->AddComponent<pb::UIDocument>();
    doc->Source = source;
    doc->SortingOrder = sortingOrder;
    go->SetActive(true);
    return *doc;
  }
  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }

  std::unique_ptr<pb::Engine> engine;
  std::unique_ptr<pb::UITestDriver> driver;

 private:
  std::filesystem::path _savedRoot;
};

}  // namespace uitest
