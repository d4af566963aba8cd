#pragma once

#include <filesystem>
#include <memory>

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/loader/LoadImageManager.h"
#include "backend/loader/LoaderViewController.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "platform/core/Content.h"
#include "platform/core/Preferences.h"
#include "platform/services/PictureLoader.h"
#include "platform/ui/UITestDriver.h"
#include "platform/ui/VisualElement.h"
#include "tests/backend/sync/SyncFixture.h"

namespace planetbot::test {

/// The loader screen from content with a command receiver, over the scripted synchroniser
/// already synced once. Frames of 1/8 s.
class LoaderTest : public SyncTest {
 protected:
  static constexpr float Step = 0.125f;

  void SetUp() override {
    SyncTest::SetUp();
    savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pictures = std::make_shared<pb::PictureLoader>();
    pb::PictureLoader::SetDefault(pictures);
    LoadImageManager::Instance().Reset();
    PlayerLoot::Instance().Clear();
    PlayerLoadout::Instance().SetLoadout(5, 0, 0, 0, 400, 20, {}, false, false, false, false, 0);
    receiver = engine->CreateGameObject("Receiver")->AddComponent<PlayerCommandReceiver>();
  }
  void TearDown() override {
    PlayerLoot::Instance().Clear();
    PlayerLoadout::Instance().Level = -1;
    LoadImageManager::Instance().Reset();
    SyncTest::TearDown();
    pb::PictureLoader::SetDefault(nullptr);
    pb::Content::SetRoot(savedRoot);
  }

  /// Synced with a profile holding `skipAds` tokens, the queue empty.
  void SyncedWith(int skipAds) {
    Start();
    PlayerDataDTO profile;
    profile.Level = 5;
    profile.Balance->SkipAds = skipAds;
    cloud->Respond(ProfileJson::EncodeProfile(profile));
    Frame();
    ASSERT_TRUE(batch->Initialized());
  }

  LoaderViewController& OpenLoader() {
    loader = engine->Instantiate(pb::Prefab{"Prefabs/UI/LoaderView"})->GetComponent<LoaderViewController>();
    operation.reset();
    driver = std::make_unique<pb::UITestDriver>(*engine);
    Tick();
    return *loader;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(Step);
  }
  /// Frames until the loader lets the next scene in.
  /// The loader goes with its scene in the frame that allows the next one, so the load is
  /// kept here.
  bool TickUntilActivationAllowed(int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      if (loader && loader->SceneLoadingOperation()) operation = loader->SceneLoadingOperation();
      if (operation && operation->AllowSceneActivation) return true;
      Tick();
    }
    return false;
  }

  std::vector<BatchCommandDTO> Queued() const { return stack.Peek(); }
  static int64_t CachedSkipAds() {
    auto profile = PlayerStateManager::Instance().PlayerData();
    return profile ? profile->Balance->SkipAds : -1;
  }

  std::filesystem::path savedRoot;
  std::shared_ptr<pb::PictureLoader> pictures;
  PlayerCommandReceiver* receiver = nullptr;
  pb::Handle<LoaderViewController> loader;
  std::shared_ptr<pb::AsyncOperation> operation;
  std::unique_ptr<pb::UITestDriver> driver;
};

}  // namespace planetbot::test
