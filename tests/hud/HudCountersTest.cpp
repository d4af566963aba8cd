/*
 * Exercises the HUD's counters, banners, bars, plate locks and hit flash on a clock stepped by
 * hand. Each test builds the HUD, triggers one widget directly or by raising the game event it
 * listens to, steps time, and then reads text, width, fill or alpha from the canvas. Several
 * widgets animate, so the steps are chosen to land before, inside or after a fade. BuildHud runs
 * again wherever a case needs a widget that has not been used yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "hud/ArenaUI.h"
#include "hud/BombUI.h"
#include "hud/BossUI.h"
#include "hud/HitOverlayUI.h"
#include "hud/IndicatorUI.h"
#include "hud/JetpackUI.h"
#include "hud/PlatesUI.h"
#include "hud/WorldBombUI.h"
#include "level/Plate.h"
#include "level/Section.h"
#include "platform/canvas/RectTransform.h"
#include "player/PlayerFlyState.h"

namespace hudtest {
namespace {

/// The HUD canvas's counters and bars, driven one at a time.
class HudCountersTest : public HudFixture {
 protected:
  float Width(const std::string& path) { return Part<pb::RectTransform>(path)->SizeDelta.x; }
  float TextWidth(const std::string& path) { return Part<pb::CanvasText>(path)->PreferredWidth(); }
  static constexpr const char* Counters = "HudCanvas/Indicators/Counters/";

  /// A section of `count` pressure plates (no marker layer: they stay off until switched off).
  planetbot::Section* PlateSection(const std::string& name, int count) {
    // Plates are listed first and the section refers to them by id. For name Three and count 3 the
    // ids are ThreePlate0 to ThreePlate2; the name prefix keeps two sections in one test apart.
    pb::Json objects = pb::Json::array();
    pb::Json refs = pb::Json::array();
    for (int i = 0; i < count; ++i) {
      std::string id = name + "Plate" + std::to_string(i);
      objects.push_back({{"id", id}, {"name", id}, {"components", {{{"type", "Plate"}}}}});
      refs.push_back(id);
    }
    objects.push_back(
        {{"name", name}, {"components", {{{"type", "Section"}, {"fields", {{"Plates", refs}}}}}}});
    Build(objects);
    return engine->Find(name)->GetComponent<planetbot::Section>();
  }
};

TEST_F(HudCountersTest, CountersGroupDigitsAndShareTheWiderPlate) {
  struct Case {
    int Coins, Parts, Cores;
    const char *CoinsText, *PartsText, *CoresText;
  };
  // The expected texts are not running totals, so each row depends on BuildHud starting with empty
  // loot.
  const Case cases[] = {
      {999, 1234, 0, "999", "1,234", "0"},
      {12345, 7, 3, "12,345", "7", "3"},
      {0, 0, 1000000, "0", "0", "1,000,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.CoinsText);
    BuildHud(1);
    auto& loot = planetbot::PlayerLoot::Instance();
    loot.CollectCoin(c.Coins);
    loot.CollectPart(c.Parts);
    loot.CollectPowerCore(c.Cores);
    EXPECT_EQ(Text(std::string(Counters) + "GoldPlate/Amount"), c.CoinsText);
    EXPECT_EQ(Text(std::string(Counters) + "ScrapPlate/Amount"), c.PartsText);
    EXPECT_EQ(Text(std::string(Counters) + "PowerCorePlate/Amount"), c.CoresText);
    // Gold and scrap use one width, taken from the longer text, so the two plates line up: in the
    // first row 1,234 sets the width for 999 as well. The core plate is sized by its own text.
    // Widths are measured, so the check does not depend on the font.
    float wider = std::max(TextWidth(std::string(Counters) + "GoldPlate/Amount"),
                           TextWidth(std::string(Counters) + "ScrapPlate/Amount"));
    EXPECT_FLOAT_EQ(Width(std::string(Counters) + "GoldPlate"), wider + 120);
    EXPECT_FLOAT_EQ(Width(std::string(Counters) + "ScrapPlate"), wider + 120);
    EXPECT_FLOAT_EQ(Width(std::string(Counters) + "PowerCorePlate"),
                    TextWidth(std::string(Counters) + "PowerCorePlate/Amount") + 120);
  }
}

TEST_F(HudCountersTest, CountersTakeTouchesOnlyOnceFadedIn) {
  BuildHud(1);
  auto* counters = Part<planetbot::IndicatorUI>("HudCanvas/Indicators");
  auto* group = Part<pb::CanvasGroup>("HudCanvas/Indicators");
  counters->Show();
  // At 0.1 s the fade is still running and touches are refused; at 0.3 s in all it has finished.
  Seconds(0.1f);
  EXPECT_FALSE(group->Interactable);
  Seconds(0.2f);
  EXPECT_TRUE(group->Interactable);
  EXPECT_FLOAT_EQ(group->Alpha, 1);
  // Hide and show in the same frame leave two fades competing for one alpha, unless the newer one
  // ends the older.
  counters->Hide();
  counters->Show();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(group->Alpha, 1) << "the hide's fade was killed, not left to finish after the show";
  EXPECT_TRUE(group->Interactable);
}

TEST_F(HudCountersTest, ANewFadeOfABannerKillsItsRunningFade) {
  BuildHud(1);
  auto* arena = Part<planetbot::ArenaUI>("HudCanvas/ArenaBanner");
  auto* jetpack = Part<planetbot::JetpackUI>("HudCanvas/JetpackBar");
  arena->Show();
  jetpack->Show();
  Seconds(0.1f);
  // Hidden 0.1 s after the show. A fade-in left running could pull the alpha back up, so 0 after
  // the wait shows that the last call wins.
  arena->Hide();
  jetpack->Hide();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(GroupAlpha("HudCanvas/ArenaBanner"), 0);
  EXPECT_FLOAT_EQ(GroupAlpha("HudCanvas/JetpackBar"), 0);
}

TEST_F(HudCountersTest, TheWaveBannerFollowsTheLevelController) {
  BuildHud(1);
  // The level controller appears after the HUD, so the banner has to find it by itself. No wave
  // has been set up, hence 0/0.
  Build(pb::Json::parse(R"([{ "name": "Gameplay", "components": [ { "type": "Gameplay" } ] }])"));
  Frame();
  EXPECT_EQ(Text("HudCanvas/ArenaBanner/Plate/Text"), "Wave 0/0") << "followed while hidden";
  EXPECT_FLOAT_EQ(Width("HudCanvas/ArenaBanner/Plate"), TextWidth("HudCanvas/ArenaBanner/Plate/Text") + 50);
}

TEST_F(HudCountersTest, WaveTexts) {
  struct Case {
    int Total, Spawned, Seconds;
    const char* Text;
  };
  // A positive number of seconds gives the countdown, padded to two digits, and leaves the wave
  // numbers out. Zero and -1 both give the wave text.
  const Case cases[] = {
      {3, 1, 5, "Next Wave in 05s"}, {3, 1, 12, "Next Wave in 12s"}, {3, 1, 1, "Next Wave in 01s"},
      {3, 2, 0, "Wave 2/3"},         {3, 3, -1, "Wave 3/3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(planetbot::ArenaUI::WaveText(c.Total, c.Spawned, c.Seconds), c.Text) << c.Text;
}

TEST_F(HudCountersTest, BombCountdownRoundsHalvesToEvenAndExplodesOnce) {
  struct Case {
    float Seconds;
    const char* Text;
  };
  // Ties go to the even neighbour: 30.5 becomes 30 while 31.5 becomes 32. Plain rounding up would
  // show 31 for the first.
  const Case cases[] = {{30.5f, "30s to explosion"}, {31.5f, "32s to explosion"}, {9.2f, "09s to explosion"}};
  for (const Case& c : cases) {
    BuildHud(1);
    Part<planetbot::BombUI>("HudCanvas/BombBanner")->Show(c.Seconds);
    EXPECT_EQ(Text("HudCanvas/BombBanner/Plate/Text"), c.Text);
    EXPECT_FLOAT_EQ(Width("HudCanvas/BombBanner/Plate"), TextWidth("HudCanvas/BombBanner/Plate/Text") + 50);
  }

  BuildHud(1);
  auto* bomb = Part<planetbot::BombUI>("HudCanvas/BombBanner");
  int exploded = 0;
  auto sub = planetbot::BombUI::OnBombExploded.Subscribe([&] { ++exploded; });
  bomb->Show(3);
  // 3 - 1.2 leaves 1.8 s, which is shown as 02. The next 2 s bring the total to 3.2 s and pass the
  // explosion.
  Seconds(1.2f);
  EXPECT_EQ(Text("HudCanvas/BombBanner/Plate/Text"), "02s to explosion");
  Seconds(2);
  EXPECT_EQ(exploded, 1);
  EXPECT_TRUE(bomb->Exploded());
  // Keeps running after the end to show that the event is not raised again on later frames.
  Seconds(1);
  EXPECT_EQ(exploded, 1);
  EXPECT_FLOAT_EQ(GroupAlpha("HudCanvas/BombBanner"), 0);
  bomb->Show(3);
  EXPECT_FALSE(bomb->Visible()) << "one countdown per level";
}

TEST_F(HudCountersTest, ADefuseHidesTheCountdownForGood) {
  BuildHud(1);
  auto* bomb = Part<planetbot::BombUI>("HudCanvas/BombBanner");
  int exploded = 0;
  auto sub = planetbot::BombUI::OnBombExploded.Subscribe([&] { ++exploded; });
  bomb->Show(2);
  Seconds(1);
  // Raised at 1 s of a 2 s countdown. The 3 s that follow go past the original end, so a timer
  // still running would have exploded.
  planetbot::WorldBombUI::OnDefuseBomb.Raise();
  Seconds(3);
  EXPECT_EQ(exploded, 0);
  EXPECT_TRUE(bomb->Defused());
  EXPECT_FLOAT_EQ(GroupAlpha("HudCanvas/BombBanner"), 0);
  bomb->Show(2);
  EXPECT_FALSE(bomb->Visible()) << "a show after the defuse is refused";
}

TEST_F(HudCountersTest, TheJetpackBarFillsOverTheFlightAndDrainsFromWhereItIs) {
  BuildHud(1);
  auto* bar = Part<planetbot::JetpackUI>("HudCanvas/JetpackBar");
  auto* fill = Part<pb::CanvasImage>("HudCanvas/JetpackBar/Fill");
  // Leaves a stale fill on purpose: showing the bar must start it from empty.
  fill->SetFillAmount(0.7f);
  bar->Show();
  EXPECT_FLOAT_EQ(fill->FillAmount, 0);
  planetbot::PlayerFlyState::OnJetpackStart.Raise(2);
  // Halfway through the 2 s flight, so half the bar is filled.
  Seconds(1);
  EXPECT_NEAR(fill->FillAmount, 0.5f, 0.02f) << "linear over the flight";
  // Stopped at about 0.5. The drain goes down from there without jumping to full or empty first:
  // after 0.25 s some fill is left, and after 0.52 s there is none.
  planetbot::PlayerFlyState::OnJetpackStop.Raise();
  Seconds(0.25f);
  EXPECT_GT(fill->FillAmount, 0.01f);
  EXPECT_LT(fill->FillAmount, 0.5f);
  Seconds(0.27f);
  EXPECT_FLOAT_EQ(fill->FillAmount, 0) << "drained in 0.5 s";
}

TEST_F(HudCountersTest, TheBossBarMovesAtHalfAFillASecond) {
  BuildHud(1);
  auto* bar = Part<planetbot::BossUI>("HudCanvas/BossBar");
  auto* fill = Part<pb::CanvasImage>("HudCanvas/BossBar/Fill");
  // A stale value again; the boss bar starts from full, where the jetpack bar starts from empty.
  fill->SetFillAmount(0.2f);
  bar->Show();
  EXPECT_FLOAT_EQ(fill->FillAmount, 1);
  // The drop from 1 to 0.5 takes one second at half a fill per second: 0.75 after 0.5 s, and the
  // target by 1.1 s.
  bar->UpdateHealth(0.5f);
  Seconds(0.5f);
  EXPECT_NEAR(fill->FillAmount, 0.75f, 0.01f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(fill->FillAmount, 0.5f);
  // Health is clamped to the range 0 to 1, so overkill or healing above the maximum cannot push
  // the bar past its ends.
  bar->UpdateHealth(-2);
  EXPECT_FLOAT_EQ(bar->HealthValue(), 0);
  bar->UpdateHealth(3);
  EXPECT_FLOAT_EQ(bar->HealthValue(), 1);
}

TEST_F(HudCountersTest, ThePlateRowRebuildsOnlyTheLocksItMade) {
  BuildHud(1);
  auto* plates = Part<planetbot::PlatesUI>("HudCanvas/PlateRow");
  pb::GameObject* row = Object("HudCanvas/PlateRow/Row");
  engine->CreateGameObject("Frame", row);  // something else the row holds
  auto* three = PlateSection("Three", 3);
  plates->Show(*three);
  Frame();
  // Three locks give 336 and a single one 120 further down, so each additional lock adds 108.
  EXPECT_FLOAT_EQ(Width("HudCanvas/PlateRow/Row"), 336);
  auto locks = plates->Locks();
  ASSERT_EQ(locks.size(), 3u);
  std::vector<planetbot::Plate*> inSection = three->Plates();
  // Locks follow the order of the section's plates, index by index.
  for (size_t i = 0; i < locks.size(); ++i) EXPECT_EQ(locks[i]->BoundPlate(), inSection[i]) << i;

  plates->Hide();
  Frame();
  EXPECT_EQ(plates->Locks().size(), 3u) << "the locks stay until the next rebuild";
  // Hiding releases the plates although the lock objects remain, so a hidden row keeps no hold on
  // a section.
  for (auto* lock : plates->Locks()) EXPECT_EQ(lock->BoundPlate(), nullptr);

  auto* one = PlateSection("One", 1);
  plates->Show(*one);
  Frame();
  EXPECT_FLOAT_EQ(Width("HudCanvas/PlateRow/Row"), 120);
  EXPECT_EQ(plates->Locks().size(), 1u);
  EXPECT_NE(row->Find("Frame"), nullptr) << "the row's own child stays";
  pb::GameObject* lockTemplate = Object("HudCanvas/PlateRow/LockTemplate");
  ASSERT_NE(lockTemplate, nullptr);
  EXPECT_FALSE(lockTemplate->IsDestroyRequested());
  // Three old locks are gone and one new one has come, next to the child the row did not create
  // itself.
  EXPECT_EQ(row->ChildCount(), 2) << "the frame and one lock";
}

TEST_F(HudCountersTest, ALockShowsItsPlatesState) {
  BuildHud(1);
  auto* plates = Part<planetbot::PlatesUI>("HudCanvas/PlateRow");
  auto* section = PlateSection("Two", 2);
  plates->Show(*section);
  Frame();
  auto locks = plates->Locks();
  ASSERT_EQ(locks.size(), 2u);
  auto image = [](planetbot::PlateLockUI* l) { return l->GetComponent<pb::CanvasImage>(); };
  auto progress = [](planetbot::PlateLockUI* l) {
    return l->GetGameObject().Find("Progress")->GetComponent<pb::CanvasImage>();
  };
  EXPECT_EQ(image(locks[0])->Sprite, "HUD/Plates/Locked");
  EXPECT_FALSE(progress(locks[0])->GetEnabled());
  // Only the second plate changes, so the first lock also proves that a lock follows its own plate
  // and not the whole section.
  section->Plates()[1]->SwitchOff();
  Frame();
  EXPECT_EQ(image(locks[1])->Sprite, "HUD/Plates/Open") << "switched off for good counts as on";
  EXPECT_TRUE(progress(locks[1])->GetEnabled());
  EXPECT_FLOAT_EQ(progress(locks[1])->FillAmount, 1);
  EXPECT_EQ(image(locks[0])->Sprite, "HUD/Plates/Locked");
}

TEST_F(HudCountersTest, AHitFlashLastsASecondAndANewOneRestartsIt) {
  BuildHud(1);
  auto* flash = Part<planetbot::HitOverlayUI>("HitCanvas/HitOverlay");
  auto* image = Part<pb::CanvasImage>("HitCanvas/HitOverlay");
  // A copy, kept for comparison at the end. The w component is the alpha that the flash animates.
  const pb::Color colour = image->Color;
  EXPECT_FLOAT_EQ(colour.w, 0);
  flash->Play();
  Seconds(0.15f);
  EXPECT_NEAR(image->Color.w, 1, 0.05f);
  // 0.65 s into the flash: past the peak and partly faded, so the restart below happens while the
  // old fade is still running.
  Seconds(0.5f);
  float fading = image->Color.w;
  EXPECT_GT(fading, 0.05f);
  EXPECT_LT(fading, 0.95f);
  flash->Play();
  EXPECT_FLOAT_EQ(image->Color.w, 0) << "a new flash starts from clear";
  Seconds(0.15f);
  EXPECT_NEAR(image->Color.w, 1, 0.05f);
  // 1.05 s after the restart, just past the one second a flash lasts.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(image->Color.w, 0);
  EXPECT_FLOAT_EQ(image->Color.x, colour.x) << "the colour stays";
}

TEST_F(HudCountersTest, TheRobotsDamageFeedbackFlashesTheScreen) {
  BuildHud(1, false, true);
  auto* hub = planetbot::FeedbackEvents::Instance();
  ASSERT_NE(hub, nullptr);
  auto* image = Part<pb::CanvasImage>("HitCanvas/HitOverlay");
  // Goes through the feedback hub without touching the overlay, so it checks the connection
  // between the two. By 0.15 s the flash is at its peak, as in the direct test.
  hub->Play_Player_DamageTaken();
  Seconds(0.15f);
  EXPECT_NEAR(image->Color.w, 1, 0.05f);
}

}  // namespace
}  // namespace hudtest
