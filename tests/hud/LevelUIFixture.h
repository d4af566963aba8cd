/*
 * Prepares tests that click through the in-level views. `SetUp` installs the recording analytics
 * and resets the ad network; a test then calls `BuildUI`, which starts a run, adds the loot,
 * builds the objects and looks up the view controllers, whose pointers are null until then. Tests
 * read elements through `Element` and `In` and press buttons through `driver`. Analytics and the
 * time scale are process-wide, so `TearDown` puts both back.
 */
#pragma once

#include <fstream>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/ads/AdPresenter.h"
#include "backend/profile/PlayerStateManager.h"
#include "hud/DefeatViewController.h"
#include "hud/MaterialsNotificationController.h"
#include "hud/PauseViewController.h"
#include "hud/ResourceBarAnimator.h"
#include "hud/VictoryViewController.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/ui/ParticleElement.h"
#include "platform/ui/UIDocument.h"
#include "platform/ui/UITestDriver.h"
#include "tests/level/LevelFixture.h"

namespace hudtest {

/// The in-level UI exactly as the Game scene holds it (its "levelUI" tree, read from the
/// scene file), with the HUD's dialog handlers and a level controller, on a stepped clock.
class LevelUIFixture : public leveltest::LevelTest {
 protected:
  LevelUIFixture() : LevelTest(true) {}

  void SetUp() override {
    LevelTest::SetUp();
    analytics->SetInitialized(true);
    pb::Analytics::Set(analytics);
    // The presenter listens to the ad network it was first started on, whichever test of the
    // process started it: the fixture drives that one.
    if (!planetbot::AdPresenter::Instance().Initialized()) {
      pb::AdMediation::SetDefault(std::make_shared<pb::AdMediation>());
      planetbot::AdPresenter::Instance().ApplicationKey = "5b81e0d2a";
      planetbot::AdPresenter::Instance().Init();
    }
    ads = pb::AdMediation::DefaultPointer().get();
    // An earlier test may have changed these on the shared network, so they are set again each
    // time: no rewarded ad on offer and no playing time.
    ads->PlaySeconds = 0;
    ads->RewardedAvailable = false;
    ads->RewardOnClose = true;
    pb::Time::SetTimeScale(1);
  }
  void TearDown() override {
    Frames(2);  // let a pending ad finish inside this engine
    pb::Analytics::Set(nullptr);
    pb::Time::SetTimeScale(1);
    LevelTest::TearDown();
  }

  /// Builds the scene's level UI, a bare screen HUD (its dialog handlers) and a playing level controller.
  void BuildUI(int level, int coins, int parts, int powerCores, bool play = true) {
    StartRun(level);
    auto& loot = planetbot::PlayerLoot::Instance();
    if (coins) loot.CollectCoin(coins);
    if (parts) loot.CollectPart(parts);
    if (powerCores) loot.CollectPowerCore(powerCores);
    std::ifstream file(std::string(PLANETBOT_SOURCE_DIR) + "/content/Game/Scenes/Game.json");
    const pb::Json game = pb::Json::parse(file);
    pb::Json objects = pb::Json::array();
    objects.push_back(pb::Json::parse(
        R"({ "id": "hud", "name": "ScreenSpaceUI", "components": [ { "type": "ScreenSpaceUI" } ] })"));
    objects.push_back(pb::Json::parse(
        R"({ "id": "gameplay", "name": "Gameplay", "components": [ { "type": "Gameplay" } ] })"));
    for (const auto& o : game.at("objects"))
      if (o.value("id", "") == "levelUI") objects.push_back(o);
    // Two objects made here plus exactly one `levelUI` from the scene. A failed check returns from
    // `BuildUI`, which is why the function must stay `void`.
    ASSERT_EQ(objects.size(), 3u) << "the Game scene holds the level UI";
    Build(objects);
    Frame();
    gameplay = planetbot::Gameplay::Instance();
    // With `play` false the level is left unstarted, which the pause tests use as their level that
    // is not playing.
    if (play) gameplay->Play();
    gameplay->OnReturnToMainMenu.AddListener([this] { ++returned; });
    victory = Find<planetbot::VictoryViewController>("LevelUI/EndOfLevel/VictoryView");
    defeat = Find<planetbot::DefeatViewController>("LevelUI/EndOfLevel/DefeatView");
    pause = Find<planetbot::PauseViewController>("LevelUI/PauseView");
    toast = Find<planetbot::MaterialsNotificationController>("LevelUI/MaterialToast");
    bar = Find<planetbot::ResourceBarAnimator>("LevelUI/EndOfLevel");
    driver = std::make_unique<pb::UITestDriver>(*engine);
    Frame();
  }

  // The 8 characters of `LevelUI/` are cut off and the rest is searched under the root, so
  // `LevelUI/PauseView` looks for `PauseView`. An object that is not found fails the test and
  // gives null.
  template <class T>
  T* Find(const std::string& path) {
    pb::GameObject* root = scene->FindObject("LevelUI");
    EXPECT_NE(root, nullptr);
    pb::GameObject* o = path == "LevelUI" ? root : root->Find(path.substr(std::string("LevelUI/").size()));
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Searches the document found on the view or above it. `name` must exist, as the result is
  // dereferenced at once; `In` throws for a missing name instead.
  pb::VisualElement& Element(pb::Component& view, const std::string& name) {
    auto* doc = view.GetGameObject().GetComponentInParent<pb::UIDocument>(true);
    return *doc->RootVisualElement().Q(name);
  }
  /// The element found along `path` of names, each searched under the one before.
  pb::VisualElement& In(pb::Component& view, std::initializer_list<const char*> path) {
    auto* doc = view.GetGameObject().GetComponentInParent<pb::UIDocument>(true);
    pb::VisualElement* at = &doc->RootVisualElement();
    for (const char* name : path) {
      auto next = at->Q(name);
      if (!next) throw std::runtime_error(std::string("no element ") + name);
      // `next` ends with this pass; the raw pointer stays good because the document's tree holds
      // the element.
      at = next.get();
    }
    return *at;
  }
  pb::VisualElement& In(pb::Component& view, const char* viewName, const char* name) {
    return In(view, {viewName, name});
  }
  // The element must be a `Label`, otherwise the reference cast throws `std::bad_cast`.
  static std::string Text(pb::VisualElement& e) { return dynamic_cast<pb::Label&>(e).GetText(); }
  // Reads the inline style, so during a transition it gives the value that was set and not the
  // blended one in `Resolved()`. -1 means no inline opacity, which keeps that case apart from a
  // real 0.
  static float Opacity(pb::VisualElement& e) {
    auto* v = e.GetInlineStyle(pb::StyleProperty::Opacity);
    return v ? std::get<float>(*v) : -1;
  }
  std::string BarCoins() { return bar->CoinsLabel->GetText(); }
  std::string BarParts() { return bar->PartsLabel->GetText(); }
  // `particles` must name a `ParticleElement` in the bar's own document.
  int Bursts(const char* particles) {
    auto* doc = bar->GetComponent<pb::UIDocument>();
    return static_cast<int>(
        std::dynamic_pointer_cast<pb::ParticleElement>(doc->RootVisualElement().Q(particles))
            ->Bursts()
            .size());
  }

  std::shared_ptr<pb::RecordingAnalyticsService> analytics =
      std::make_shared<pb::RecordingAnalyticsService>();
  pb::AdMediation* ads = nullptr;
  planetbot::Gameplay* gameplay = nullptr;
  planetbot::VictoryViewController* victory = nullptr;
  planetbot::DefeatViewController* defeat = nullptr;
  planetbot::PauseViewController* pause = nullptr;
  planetbot::MaterialsNotificationController* toast = nullptr;
  planetbot::ResourceBarAnimator* bar = nullptr;
  std::unique_ptr<pb::UITestDriver> driver;
  // Adds up over builds: a test that runs `TearDown` and `SetUp` in a loop keeps the same fixture
  // object, so neither this count nor the analytics recorder starts anew between its cases.
  int returned = 0;
};

}  // namespace hudtest
