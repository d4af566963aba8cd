/*
 * Checks which HUD widgets show after sequences of level events, and how the boss bar, the bomb
 * countdown and the start of play respond to theirs. A row of the main table is a script of words:
 * Start builds a HUD, Do turns each word into a handler call, a raised event, a spawn, a hit or a
 * wait, and Snapshot lets the fades end and lists what is visible. The list has a fixed order, so
 * one string comparison catches missing and surplus widgets alike. The remaining tests call the
 * handlers directly and look at a single widget.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "hud/AttackUI.h"
#include "hud/BombUI.h"
#include "hud/IndicatorUI.h"
#include "hud/RespawnUI.h"
#include "level/Section.h"
#include "platform/core/Format.h"
#include "player/PlayerFlyState.h"

namespace hudtest {
namespace {

/// Runs scripts of the level's phases through the HUD's handlers and reads back which widgets
/// show once their fades are over.
class ScreenSpaceUITest : public HudFixture {
 protected:
  // Builds the HUD for the given level and then the section that the plate steps pass to the
  // handlers. It has to run before Do, which dereferences section and hud.
  void Start(int level, bool autoTakeOff) {
    BuildHud(level, autoTakeOff);
    Build(pb::Json::parse(R"([{ "name": "PlateSection", "components": [ { "type": "Section" } ] }])"));
    section = engine->Find("PlateSection")->GetComponent<planetbot::Section>();
  }

  // Carries out one word of a script. Words with no wait between them run with no frame in
  // between, which is how a row sets up an event that arrives while the last one's fades have
  // barely begun.
  void Do(const std::string& step) {
    using planetbot::EnemyType;
    if (step == "ready")
      hud->OnGameReady();
    else if (step == "over")
      hud->OnGameOver();
    else if (step == "obstacle+")
      hud->OnObstacleEnter();
    else if (step == "obstacle-")
      hud->OnObstacleExit();
    else if (step == "arena+")
      hud->OnArenaEnter();
    else if (step == "arena-")
      hud->OnArenaExit();
    else if (step == "plates+")
      hud->OnPlatesEnter(*section);
    else if (step == "plates-")
      hud->OnPlatesExit(*section);
    else if (step == "respawn+")
      hud->OnRespawnStart();
    else if (step == "respawn-")
      hud->OnRespawnFinish();
    else if (step == "dialog+")
      hud->OnDialogShow();
    else if (step == "dialog-")
      hud->OnDialogHide();
    else if (step == "win")
      hud->OnWin();
    else if (step == "lose")
      hud->OnLose();
    else if (step == "takeoff")
      planetbot::PlayerFlyState::OnJetpackTakeOff.Raise();
    else if (step == "land")
      planetbot::PlayerFlyState::OnJetpackLand.Raise();
    else if (step == "boss")
      bosses.push_back(Enemy("Boss" + std::to_string(bosses.size()), EnemyType::Boss));
    else if (step == "minion")
      Enemy("Minion", EnemyType::Minion);
    else if (step == "kill0")
      Hit(*bosses.at(0), 1e6f);
    else if (step == "kill1")
      Hit(*bosses.at(1), 1e6f);
    else if (step == "tutorialPause")
      pb::Time::SetTimeScale(0.4f);
    else if (step == "wait")
      Seconds(1);
    else
      ADD_FAILURE() << "no step " << step;
  }

  /// The widgets at full alpha, in a fixed order, once a second of fades has run; with the
  /// attack panel's input when it is on while the panel is not shown, the counter group when
  /// it is faded out inside shown counters, and the time scale when it is not 1.
  std::string Snapshot() {
    // A widget still fading would be left out by the test for full alpha, so the fades get a
    // second to end first.
    Seconds(1);
    std::vector<std::string> shown;
    auto full = [](float a) { return a > 0.99f; };
    if (full(GroupAlpha("HudCanvas/Indicators"))) {
      shown.push_back("counters");
      // The group lies inside the indicators and has an alpha of its own. With a boss present the
      // outer panel stays at 1 while the group is at 0, which reads "counters (no group)".
      if (GroupAlpha("HudCanvas/Indicators/Counters") < 0.01f) shown.push_back("(no group)");
    }
    if (full(GroupAlpha("HudCanvas/Pointers"))) shown.push_back("pointers");
    // Alpha and input are separate on this panel. An obstacle exit followed at once by an entry
    // must not leave the unseen panel taking touches, and the extra word would show that in the
    // snapshot.
    auto* attack = Part<pb::CanvasGroup>("Controls/AttackPanel");
    if (full(attack->Alpha))
      shown.push_back("attack");
    else if (attack->BlocksRaycasts)
      shown.push_back("(attack input)");
    if (full(GroupAlpha("Controls/ObstaclePanel"))) shown.push_back("jetpackPanel");
    if (full(GroupAlpha("Controls/Stick"))) shown.push_back("stick");
    if (full(GroupAlpha("HudCanvas/JetpackBar"))) shown.push_back("jetpackBar");
    if (full(GroupAlpha("HudCanvas/ArenaBanner"))) shown.push_back("arena");
    if (full(GroupAlpha("HudCanvas/PlateRow"))) shown.push_back("plates");
    if (full(GroupAlpha("HudCanvas/BombBanner"))) shown.push_back("bomb");
    if (full(GroupAlpha("HudCanvas/BossBar"))) shown.push_back("bossBar");
    if (full(ImageAlpha("HudCanvas/RespawnFade"))) shown.push_back("respawn");
    // The normal scale adds nothing to the text, so only rows that change time need to mention it.
    // A stopped game adds "scale 0".
    if (pb::Time::TimeScale() != 1) shown.push_back("scale " + pb::Format::Shortest(pb::Time::TimeScale()));
    std::string out;
    // The separator is put in front of every word but the first, so there is no trailing space to
    // upset the comparison, and nothing shown gives an empty string.
    for (auto& s : shown) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  // Null until Start has run, and set anew by each call of it.
  planetbot::Section* section = nullptr;
  // In order of spawning, which the kill steps index.
  std::vector<planetbot::MarkedEnemy*> bosses;
};

TEST_F(ScreenSpaceUITest, PhaseScriptsShowTheirWidgets) {
  struct Case {
    const char* Name;
    int Level;
    bool AutoTakeOff;
    const char* Script;
    const char* Shown;
  };
  // For "ready wait boss boss wait kill1", both bosses appear in the same frame, the second is
  // killed after a second, and the bar must still be there for the first. Adding kill0 takes the
  // bar away and brings the counter group back.
  const Case cases[] = {
      {"everything hidden while loading", 1, false, "", ""},
      {"ready", 1, false, "ready", "counters pointers attack stick"},
      {"tutorial level: no counters at ready", 0, false, "ready", "pointers attack stick"},
      {"tutorial level below 0 counts as the tutorial", -1, false, "ready", "pointers attack stick"},
      {"tutorial level: counters after a landing", 0, false, "ready wait takeoff wait land",
       "counters pointers attack stick"},
      {"tutorial level: counters after a respawn", 0, false, "ready wait respawn+ wait respawn-",
       "counters pointers attack stick"},
      {"obstacle swaps the attack panel for the jetpack panel", 1, false, "ready wait obstacle+",
       "counters pointers jetpackPanel stick"},
      {"obstacle exit swaps back", 1, false, "ready wait obstacle+ wait obstacle-",
       "counters pointers attack stick"},
      {"exit then enter at once leaves the attack panel hidden, input off", 1, false,
       "ready wait obstacle+ wait obstacle- obstacle+", "counters pointers jetpackPanel stick"},
      {"auto take-off: obstacle entry changes no panel", 1, true, "ready wait obstacle+",
       "counters pointers attack stick"},
      {"auto take-off: obstacle exit changes no panel", 1, true, "ready wait obstacle+ wait obstacle-",
       "counters pointers attack stick"},
      {"flight swaps the counters for the jetpack bar", 1, false, "ready wait takeoff",
       "pointers attack stick jetpackBar"},
      {"landing swaps back", 1, false, "ready wait takeoff wait land", "counters pointers attack stick"},
      {"respawn hides the controls behind the fade", 1, false, "ready wait respawn+", "pointers respawn"},
      {"a landing during a respawn changes nothing", 1, false, "ready wait takeoff wait respawn+ land",
       "pointers respawn"},
      {"an obstacle entry during a respawn swaps no panel", 1, false, "ready wait respawn+ obstacle+",
       "pointers respawn"},
      {"respawn finish outside an obstacle section: attack panel", 1, false,
       "ready wait respawn+ wait respawn-", "counters pointers attack stick"},
      {"respawn finish in an obstacle section: jetpack panel", 1, false,
       "ready wait obstacle+ wait respawn+ wait respawn-", "counters pointers jetpackPanel stick"},
      {"respawn carried the robot out of the obstacle section", 1, false,
       "ready wait obstacle+ wait respawn+ obstacle- wait respawn-", "counters pointers attack stick"},
      {"respawn carried the robot into an obstacle section", 1, false,
       "ready wait respawn+ obstacle+ wait respawn-", "counters pointers jetpackPanel stick"},
      {"auto take-off: respawn finish in an obstacle section shows the attack panel", 1, true,
       "ready wait obstacle+ wait respawn+ wait respawn-", "counters pointers attack stick"},
      {"landing in a respawn, then its finish", 1, false,
       "ready wait takeoff wait respawn+ land wait respawn-", "counters pointers attack stick"},
      {"arena banner", 1, false, "ready arena+", "counters pointers attack stick arena"},
      {"arena banner again at the second arena", 1, false, "ready arena+ wait arena- wait arena+",
       "counters pointers attack stick arena"},
      {"plate locks", 1, false, "ready plates+", "counters pointers attack stick plates"},
      {"plate locks hidden on exit", 1, false, "ready plates+ wait plates-",
       "counters pointers attack stick"},
      {"respawn finish hides the banners", 1, false, "ready arena+ plates+ wait respawn+ wait respawn-",
       "counters pointers attack stick"},
      {"a boss swaps the counter group for its bar", 1, false, "ready wait boss",
       "counters (no group) pointers attack stick bossBar"},
      {"a minion gets no bar", 1, false, "ready wait minion", "counters pointers attack stick"},
      {"the boss's fall swaps back", 1, false, "ready wait boss wait kill0",
       "counters pointers attack stick"},
      {"a second boss gets no bar and its fall leaves the first's", 1, false,
       "ready wait boss boss wait kill1", "counters (no group) pointers attack stick bossBar"},
      {"the bar goes with the first boss", 1, false, "ready wait boss boss wait kill1 kill0",
       "counters pointers attack stick"},
      {"game over hides the play widgets, jetpack panel and boss bar", 1, false,
       "ready wait obstacle+ arena+ plates+ boss wait over", ""},
      {"game over in flight keeps the jetpack bar until the win", 1, false, "ready wait takeoff wait over",
       "jetpackBar"},
      {"win after game over", 1, false, "ready wait takeoff wait over win", ""},
      {"a loss before game over hides the banners, jetpack panel and boss bar", 1, false,
       "ready wait obstacle+ takeoff arena+ plates+ boss wait lose", "pointers stick"},
      {"a dialog stops time", 1, false, "ready wait dialog+", "counters pointers attack stick scale 0"},
      {"a dialog over a tutorial pause stops time outright", 1, false, "ready wait tutorialPause dialog+",
       "counters pointers attack stick scale 0"},
      {"closing it restarts time outright", 1, false, "ready wait tutorialPause dialog+ dialog-",
       "counters pointers attack stick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Start does not touch this list. Without the clearing, kill0 would hit a boss of an earlier
    // row, and new bosses would be numbered on from the old ones.
    bosses.clear();
    Start(c.Level, c.AutoTakeOff);
    std::istringstream script(c.Script);
    // Extraction splits at white space and fails at the end of the text, so the empty script of
    // the loading row runs no step at all.
    for (std::string step; script >> step;) Do(step);
    EXPECT_EQ(Snapshot(), c.Shown);
  }
}

TEST_F(ScreenSpaceUITest, TheBossBarFollowsTheTrackedBoss) {
  Start(1, false);
  hud->OnGameReady();
  auto* boss = Enemy("Boss", planetbot::EnemyType::Boss);
  // Read with no frame after the spawn, so the boss must be tracked as soon as it exists.
  EXPECT_EQ(hud->TrackedBoss(), boss);
  auto* fill = Part<pb::CanvasImage>("HudCanvas/BossBar/Fill");
  Frame();
  EXPECT_FLOAT_EQ(fill->FillAmount, 1);
  // Half the hit points move the target from 1 to 0.5. At 0.5 a second the bar covers 0.25 in the
  // first half second and needs another half second for the rest.
  Hit(*boss, boss->MaxHitPoints() / 2);
  Seconds(0.5f);
  EXPECT_NEAR(fill->FillAmount, 0.75f, 0.02f) << "half a second at 0.5 a second";
  // This is longer than the remaining way, so a bar that did not stop at its target would end
  // below 0.5.
  Seconds(1);
  EXPECT_FLOAT_EQ(fill->FillAmount, 0.5f) << "takes the target exactly";
}

TEST_F(ScreenSpaceUITest, GameOverStopsTheBombCountdown) {
  int exploded = 0;
  auto sub = planetbot::BombUI::OnBombExploded.Subscribe([&] { ++exploded; });
  // The three endings share one counter, so an explosion in an earlier pass also fails the later
  // ones.
  for (const char* end : {"over", "win", "lose"}) {
    SCOPED_TRACE(end);
    Start(1, false);
    // Fetched in each pass because Start has just built the HUD again.
    auto* bomb = Part<planetbot::BombUI>("HudCanvas/BombBanner");
    hud->OnGameReady();
    bomb->Show(2);
    // Half of the 2 seconds are gone when the level ends. The 3 seconds after that would be more
    // than enough for the explosion if the countdown still ran.
    Seconds(1);
    Do(end);
    Seconds(3);
    EXPECT_EQ(exploded, 0);
    // A new countdown is asked for after the end of the level and must be refused.
    bomb->Show(2);
    EXPECT_FALSE(bomb->Visible()) << "the countdown is over for this level";
  }
}

TEST_F(ScreenSpaceUITest, SplashHiddenStartsPlay) {
  BuildHud();
  Build(pb::Json::parse(R"([{ "name": "Gameplay", "components": [ { "type": "Gameplay" } ] }])"));
  // The gameplay object gets a frame to start before its instance is read.
  Frame();
  auto* gameplay = planetbot::Gameplay::Instance();
  ASSERT_NE(gameplay, nullptr);
  EXPECT_FALSE(gameplay->Playing());
  // Play is checked right after the call with no frame between, so the handler itself has to start
  // it.
  hud->OnSplashHidden();
  EXPECT_TRUE(gameplay->Playing());
}

}  // namespace
}  // namespace hudtest
