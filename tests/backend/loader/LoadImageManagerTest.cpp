/*
 * Checks how the loading picture is chosen, loaded and replaced. The location's variant selects
 * one of the planet's two picture names, the manager asks the default picture loader for it, and
 * engine frames let the load finish. HeldCount on the loader shows whether the manager gives back
 * pictures it no longer needs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/loader/LoadImageManager.h"
#include "platform/core/Engine.h"
#include "platform/services/PictureLoader.h"

namespace planetbot {
namespace {

class LoadImageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pictures = std::make_shared<pb::PictureLoader>();
    pb::PictureLoader::SetDefault(pictures);
    // The manager is shared by the process; without the reset it could still hold the picture of
    // an earlier test, and asking for the same name again would then load nothing.
    manager.Reset();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    planet.LoaderImageName1 = "Sprites/Loader/FrioIce";
    planet.LoaderImageName2 = "Sprites/Loader/FrioCaves";
  }
  void TearDown() override {
    // The manager lets go of its picture while the loader it came from is still the default one.
    manager.Reset();
    engine.reset();
    pb::PictureLoader::SetDefault(nullptr);
  }

  static LevelConfig At(LoaderImageVariant variant) {
    auto location = std::make_shared<LocationConfig>();
    location->LoaderImageVariant = variant;
    LevelConfig level;
    level.Location = location;
    return level;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(0.1f);
  }

  LoadImageManager& manager = LoadImageManager::Instance();
  std::shared_ptr<pb::PictureLoader> pictures;
  std::unique_ptr<pb::Engine> engine;
  PlanetConfig planet;
};

TEST_F(LoadImageManagerTest, TheLocationsVariantPicksThePlanetsPicture) {
  for (auto [variant, name] : {std::pair{LoaderImageVariant::Variant1, "Sprites/Loader/FrioIce"},
                               std::pair{LoaderImageVariant::Variant2, "Sprites/Loader/FrioCaves"}}) {
    manager.SetLoaderImageName(planet, At(variant));
    EXPECT_TRUE(manager.IsLoading());
    EXPECT_FALSE(manager.HasImage());
    Frames(2);
    EXPECT_FALSE(manager.IsLoading());
    ASSERT_TRUE(manager.HasImage());
    EXPECT_EQ(manager.Image()->Name, name);
    EXPECT_EQ(manager.LoaderImageName(), name);
  }
  EXPECT_EQ(pictures->HeldCount(), 1) << "the earlier picture was released before the next load";
}

TEST_F(LoadImageManagerTest, TheSamePictureTwiceLoadsOnce) {
  manager.SetLoaderImageName(planet, At(LoaderImageVariant::Variant1));
  Frames(2);
  manager.SetLoaderImageName(planet, At(LoaderImageVariant::Variant1));
  // Checked with no frame in between: the repeated request leaves the loaded picture in place
  // instead of starting a new wait.
  EXPECT_FALSE(manager.IsLoading());
  EXPECT_TRUE(manager.HasImage());
  EXPECT_EQ(pictures->HeldCount(), 1);
}

TEST_F(LoadImageManagerTest, OnlyTheNewestOfTwoRunningLoadsCounts) {
  pictures->LoadSeconds = 0.5f;
  manager.SetLoaderImageName(planet, At(LoaderImageVariant::Variant1));
  Frames(1);
  manager.SetLoaderImageName(planet, At(LoaderImageVariant::Variant2));
  // The second request comes 0.1 s into a 0.5 s load. Ten frames make 1 s, enough for both loads
  // to end, so a late result of the first would show up here as the wrong name or a second held
  // picture.
  Frames(10);
  ASSERT_TRUE(manager.HasImage());
  EXPECT_EQ(manager.Image()->Name, "Sprites/Loader/FrioCaves");
  EXPECT_EQ(pictures->HeldCount(), 1);
}

TEST_F(LoadImageManagerTest, APictureThatCannotBeLoadedLeavesNoneAndNoWait) {
  pictures->MissingNames.insert("Sprites/Loader/FrioIce");
  manager.SetLoaderImageName(planet, At(LoaderImageVariant::Variant1));
  Frames(2);
  // A failed load also ends the wait; otherwise a loader screen waiting for the picture would
  // never go on.
  EXPECT_FALSE(manager.IsLoading());
  EXPECT_FALSE(manager.HasImage());
}

}  // namespace
}  // namespace planetbot
