/*
 * Opens the workbench offer from the real Game scene and checks how a pick is paid for, when time
 * stops and resumes, and what the popup displays. `Build` starts a run and loads the offer; a test
 * then raises the workbench event or calls `Show`, picks a slot and steps the engine through
 * slides and ads. Results are read from the offer's static events, the run's count of used tokens
 * and the recorded analytics. The ad service outlives a single test, so `SetUp` puts its switches
 * back each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/ads/AdPresenter.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "hud/WorkbenchLocked.h"
#include "hud/WorkbenchUI.h"
#include "level/Workbench.h"
#include "platform/canvas/CanvasButton.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasText.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"

namespace planetbot {
namespace {

namespace fs = std::filesystem;

/// The offer as the Game scene places it (its entry and template, with the upgrade
/// configuration, copied into a content folder of the test's own), the HUD's stand-in
/// answering its dialog lists, a run of player level 3 under way and the ad service.
class WorkbenchUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    // The process id keeps test processes that run side by side out of each other's folder, and
    // removing the folder first drops anything left by an earlier process with the same id.
    _root = fs::temp_directory_path() / ("workbench-ui-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    const fs::path game = fs::path(PLANETBOT_SOURCE_DIR) / "content";
    for (const char* file : {"Prefabs/HUD/WorkbenchOffer.json", "Config/WorkbenchConfig.json"}) {
      fs::create_directories((_root / file).parent_path());
      fs::copy_file(game / file, _root / file);
    }
    pb::Content::SetRoot(_root);
    // Both caches can hold content read under another root, so they are emptied after the root
    // changes and before anything is loaded.
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    _analytics->SetInitialized(true);
    pb::Analytics::Set(_analytics);
    _engine = std::make_unique<pb::Engine>();
    _engine->Scenes().SetActiveScene(_engine->Scenes().CreateScene("Game"));
    // The presenter is shared by the whole process and is initialised once. Later tests skip this
    // block and reuse the ad service it was given, which is why the settings below are written on
    // every `SetUp`.
    if (!AdPresenter::Instance().Initialized()) {
      pb::AdMediation::SetDefault(std::make_shared<pb::AdMediation>());
      AdPresenter::Instance().ApplicationKey = "5b81e0d2a";
      AdPresenter::Instance().Init();
    }
    ads = pb::AdMediation::DefaultPointer().get();
    ads->PlaySeconds = 1;
    ads->RewardedAvailable = true;
    ads->RewardOnClose = true;
    _engine->StepFrames(2);  // the ad service has started
    // Cleared after the start-up frames and before subscribing, so a test sees just the grants and
    // analytics it causes itself.
    granted.clear();
    abandoned = 0;
    _analytics->Clear();
    _selected =
        WorkbenchUI::OnUpgradeSelected.Subscribe([this](WorkbenchUpgrade u) { granted.push_back(u); });
    _abandoned = WorkbenchUI::OnUpgradeAbandoned.Subscribe([this] { ++abandoned; });
  }
  void TearDown() override {
    // Two seconds outlast the one-second ad. Its answer arrives while the engine and the
    // subscriptions still exist, not in the middle of the next case.
    Run(2);  // a pending ad finishes inside this engine
    // The events are static and the callbacks capture this fixture, so they must be dropped before
    // it goes away.
    _selected.Reset();
    _abandoned.Reset();
    _engine.reset();
    pb::Analytics::Set(nullptr);
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    fs::remove_all(_root);
  }

  /// A run with `tokens` skip-ad tokens (or ad-free) and the offer built from the scene.
  void Build(int tokens, bool adFree, size_t offered = 3) {
    PlayerLoadout::Instance().SetLoadout(3, 0, 0, tokens, 400, 20, {}, adFree, false, false, false, 0);
    PlayerLoot::Instance().StartLevel(3, false, false);
    // Read from the source tree, because the content root now points at the temporary folder,
    // which has no scene file.
    std::ifstream file(fs::path(PLANETBOT_SOURCE_DIR) / "content/Game/Scenes/Game.json");
    const pb::Json scene = pb::Json::parse(file);
    pb::Json objects = pb::Json::array();
    objects.push_back(pb::Json::parse(
        R"({ "id": "hud", "name": "ScreenSpaceUI", "components": [ { "type": "ScreenSpaceUI" } ] })"));
    for (const auto& o : scene.at("objects"))
      if (o.value("id", "") == "workbenchOffer") objects.push_back(o);
    ASSERT_EQ(objects.size(), 2u) << "the Game scene holds the offer";
    auto problems = pb::SceneReader::BuildScene(*_engine, pb::Json{{"objects", objects}}, "game",
                                                *_engine->Scenes().GetActiveScene());
    ASSERT_TRUE(problems.empty()) << problems.front();
    offer = _engine->Find("WorkbenchOffer")->GetComponent<WorkbenchUI>();
    // The offer fills its list of upgrades in these first frames, so the size is checked after
    // them.
    Run(0.1f);
    ASSERT_EQ(offer->Upgrades().size(), offered);
  }
  template <class T>
  T* Part(const std::string& path) {
    // Paths start at the offer's root object. A wrong path records a failure and gives null rather
    // than ending the test.
    pb::GameObject* o = _engine->Find("WorkbenchOffer")->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // An upgrade that is not offered gives the size of the list, so callers check the result against
  // 3 before using it as a slot.
  int SlotOf(WorkbenchUpgrade upgrade) {
    const auto& u = offer->Upgrades();
    return static_cast<int>(std::find(u.begin(), u.end(), upgrade) - u.begin());
  }
  std::vector<std::string> Recorded(const char* name) {
    std::vector<std::string> lines;
    for (const auto& e : _analytics->Events())
      if (e.Name == name) lines.push_back(pb::Analytics::ToJsonLine(e));
    return lines;
  }
  float Alpha() { return offer->GetComponent<pb::CanvasGroup>()->Alpha; }
  void Run(float seconds) { _engine->StepSeconds(seconds, 1.0f / 60.0f); }

  pb::AdMediation* ads = nullptr;
  WorkbenchUI* offer = nullptr;
  std::vector<WorkbenchUpgrade> granted;
  int abandoned = 0;
  std::unique_ptr<pb::Engine> _engine;

 private:
  fs::path _savedRoot, _root;
  std::shared_ptr<pb::RecordingAnalyticsService> _analytics =
      std::make_shared<pb::RecordingAnalyticsService>();
  pb::Subscription _selected, _abandoned;
};

TEST_F(WorkbenchUITest, APickIsPaidWithATokenOrAnAdAndTimeStandsStillWhileTheOfferIsOpen) {
  struct Case {
    const char* Name;
    int Tokens;
    bool AdFree, AdAvailable, AdRewards;
    bool Granted, SkipAdUsed;
    int UsedTokens;
    bool AdPlayed;
  };
  // Being ad-free wins without spending a token, and a token spares the ad: two tokens leave one
  // used and no ad played. With neither, the ad decides, and closing it early grants nothing. If
  // no ad can be shown the upgrade is granted anyway, and it is not recorded as a skipped ad.
  const Case cases[] = {
      {"ad-free", 0, true, true, true, true, true, 0, false},
      {"two tokens", 2, false, true, true, true, true, 1, false},
      {"no token, the ad rewards", 0, false, true, true, true, false, 0, true},
      {"no token, the ad is closed early", 0, false, true, false, false, false, 0, true},
      {"no token, no ad to show", 0, false, false, true, true, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    ads->RewardedAvailable = c.AdAvailable;
    ads->RewardOnClose = c.AdRewards;
    Build(c.Tokens, c.AdFree);
    EXPECT_EQ(Alpha(), 0) << "closed at start";
    Workbench::OnWorkbenchUsed.Raise();
    EXPECT_EQ(pb::Time::TimeScale(), 0);
    EXPECT_EQ(Alpha(), 1);
    Run(0.5f);  // the popup slides in on real time
    EXPECT_FLOAT_EQ(Part<pb::RectTransform>("Popup")->AnchoredPosition.y, 75);

    // Looked up by upgrade because the order of the slots is not fixed by the test.
    int slot = SlotOf(WorkbenchUpgrade::MissileSplit);
    ASSERT_LT(slot, 3);
    offer->SelectUpgrade(slot);
    if (c.AdPlayed) {
      EXPECT_EQ(pb::Time::TimeScale(), 1) << "time runs while the ad plays";
      EXPECT_EQ(Alpha(), 1) << "the offer stays on screen";
      EXPECT_TRUE(granted.empty());
      // Longer than the one second an ad plays, so its answer has arrived when the checks below
      // run.
      Run(1.2f);
    }
    if (c.Granted) {
      EXPECT_EQ(granted, std::vector<WorkbenchUpgrade>{WorkbenchUpgrade::MissileSplit});
      // The grant and the hidden state come at once, but the offer still has to slide out. Alpha
      // and the time scale are therefore checked half a second later.
      EXPECT_TRUE(offer->Hidden());
      Run(0.5f);
      EXPECT_EQ(Alpha(), 0);
      EXPECT_EQ(pb::Time::TimeScale(), 1) << "time runs again once the offer has slid out";
      auto used = Recorded("workbenchUsed");
      ASSERT_EQ(used.size(), 1u);
      EXPECT_NE(used[0].find("\"MissileSplit\""), std::string::npos) << used[0];
      EXPECT_NE(used[0].find(c.SkipAdUsed ? "true" : "false"), std::string::npos) << used[0];
    } else {
      EXPECT_TRUE(granted.empty());
      EXPECT_FALSE(offer->Hidden());
      EXPECT_EQ(pb::Time::TimeScale(), 0) << "back to the open offer";
      EXPECT_TRUE(Part<pb::CanvasButton>("Popup/Upgrade0")->Interactable) << "the player may pick again";
      EXPECT_TRUE(Recorded("workbenchUsed").empty());
    }
    EXPECT_EQ(PlayerLoot::Instance().UsedSkipAds(), c.UsedTokens);
  }
}

TEST_F(WorkbenchUITest, ASecondTapNeitherGrantsTwiceNorPaysTwice) {
  struct Case {
    const char* Name;
    int Tokens;
  };
  const Case cases[] = {{"tokens", 2}, {"an ad", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    Build(c.Tokens, false);
    Workbench::OnWorkbenchUsed.Raise();
    // With tokens this pick is granted at once; without them it waits for the ad. The second tap
    // thus lands once after a grant and once during an ad, and both must be ignored.
    offer->SelectUpgrade(0);
    EXPECT_FALSE(Part<pb::CanvasButton>("Popup/Upgrade1")->Interactable);
    offer->SelectUpgrade(1);
    Run(2);
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted.front(), offer->Upgrades()[0]);
    // One payment in either case: one token and no ad request, or no token and one request.
    EXPECT_EQ(PlayerLoot::Instance().UsedSkipAds(), c.Tokens ? 1 : 0);
    EXPECT_EQ(Recorded("rewardedVideoRequested").size(), c.Tokens ? 0u : 1u);
  }
}

TEST_F(WorkbenchUITest, AnAdAnswerAfterTheOfferIsGoneDoesNothing) {
  Build(0, false);
  Workbench::OnWorkbenchUsed.Raise();
  offer->SelectUpgrade(2);
  // The player leaves while the ad is still playing. That ad does reward when it closes, so an
  // offer that still listened would grant slot 2 in the run below.
  offer->ContinueWithoutUpgrade();
  EXPECT_EQ(abandoned, 1);
  Run(2);
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(pb::Time::TimeScale(), 1) << "the ad's answer does not stop time again";
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Recorded("workbenchAbandoned").size(), 1u);
}

TEST_F(WorkbenchUITest, InfoReplacesTheCaptionOnceAndLeavesTheAskedButtonOff) {
  Build(2, false);
  Workbench::OnWorkbenchUsed.Raise();
  auto* caption = Part<pb::CanvasText>("Popup/Caption");
  auto* info = Part<pb::CanvasText>("Popup/Info");
  offer->ShowInfo(0);
  // The first description needs time to replace the caption. The second is checked with no frame
  // in between, since the caption is already gone.
  Run(0.4f);
  EXPECT_EQ(caption->Color.w, 0);
  EXPECT_EQ(info->Color.w, 1);
  offer->ShowInfo(2);
  EXPECT_EQ(info->Color.w, 1) << "the second description shows at once";
  const std::string description = info->Text;
  EXPECT_FALSE(description.empty());
  // Asking about slot 2 turns button 0 on again, so just the description on screen has its button
  // off.
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(Part<pb::CanvasButton>("Popup/Info" + std::to_string(j))->Interactable, j != 2) << j;
}

TEST_F(WorkbenchUITest, TheSkipAdLineShowsTheTokensOrTheAdFreeMark) {
  for (bool adFree : {false, true}) {
    TearDown();
    SetUp();
    // Two tokens are given in both rounds, which shows that the ad-free mark takes the place of
    // the count.
    Build(2, adFree);
    Workbench::OnWorkbenchUsed.Raise();
    EXPECT_EQ(Part<pb::CanvasText>("Popup/SkipAds")->Text,
              adFree ? "<sprite name=\"Workbench-Icon-Ads\"><color=#BAF7FF>Lifetime Ad-Free</color>"
                     : "Skip Ads: <sprite name=\"Workbench-Icon-Ads\"><color=#BAF7FF>2</color>");
    EXPECT_EQ(Part<pb::CanvasText>("Popup/Upgrade0/Title")->Text.empty(), false);
    offer->Show();  // while open: nothing
    EXPECT_EQ(pb::Time::TimeScale(), 0);
  }
}

TEST_F(WorkbenchUITest, FewerThanThreeUpgradesLeaveTheEmptySlotsOut) {
  // A configuration that opens only two upgrades at level 3.
  pb::Json config = pb::Content::ReadJson("Config/WorkbenchConfig");
  // The run is at level 3, so an unlock level of 50 removes this upgrade and leaves two. The
  // change goes to the test's own copy, and the cache is cleared so that `Build` reads it.
  config["MissileSplitUnlockLevel"] = 50;
  std::ofstream(pb::Content::Root() / "Config/WorkbenchConfig.json") << config.dump();
  pb::Assets::ClearCache();
  Build(2, false, 2);
  offer->Show();
  pb::GameObject* root = _engine->Find("WorkbenchOffer");
  EXPECT_TRUE(root->Find("Popup/Upgrade1")->ActiveSelf());
  EXPECT_FALSE(root->Find("Popup/Upgrade2")->ActiveSelf());
  EXPECT_FALSE(root->Find("Popup/Info2")->ActiveSelf());
  // Slot 2 is past the end of a two-entry list, so both calls must return without touching it.
  offer->SelectUpgrade(2);
  offer->ShowInfo(2);
  EXPECT_TRUE(granted.empty()) << "an empty slot offers nothing";
  offer->SelectUpgrade(1);
  EXPECT_EQ(granted, std::vector<WorkbenchUpgrade>{offer->Upgrades()[1]});
}

TEST(WorkbenchLockedTest, StartsHiddenWithTheUnlockLevelAfterItsText) {
  pb::Engine engine;
  pb::Json fields = {
      {"objects",
       {{{"id", "text"},
         {"name", "Label"},
         {"components", {{{"type", "CanvasText"}, {"fields", {{"Text", "Unlocks at stage "}}}}}}},
        {{"name", "Notice"},
         {"components",
          {{{"type", "CanvasGroup"}},
           {{"type", "WorkbenchLocked"}, {"fields", {{"_lockedText", "text"}}}}}}}}}};
  engine.Scenes().SetActiveScene(engine.Scenes().CreateScene("Game"));
  ASSERT_TRUE(pb::SceneReader::BuildScene(engine, fields, "game", *engine.Scenes().GetActiveScene()).empty());
  engine.StepFrames(1);
  // The number is appended to the text already in the label, which the notice finds through the id
  // in `_lockedText`.
  EXPECT_EQ(engine.Find("Label")->GetComponent<pb::CanvasText>()->Text, "Unlocks at stage 1");
  auto* notice = engine.Find("Notice");
  EXPECT_EQ(notice->GetComponent<pb::CanvasGroup>()->Alpha, 0);
  notice->GetComponent<WorkbenchLocked>()->Show();
  EXPECT_EQ(notice->GetComponent<pb::CanvasGroup>()->Alpha, 1);
}

}  // namespace
}  // namespace planetbot
