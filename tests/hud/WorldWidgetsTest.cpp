/*
 * Checks the widgets drawn over the world: the robot's health bar and jetpack dot, and the
 * enemies' bars, primary rings and missile arrows. SetUp builds a world with the robot and finds
 * the bar and dot that came with it; enemy widgets are reached through MarkerOf. Changes are made
 * through the widget or the game object behind it, then time is stepped and the image, scale or
 * alpha is read, since fills, scales and fades take several frames.
 */
#include "WorldMarkersFixture.h"
#include "hud/AttackButton.h"
#include "hud/AttackUI.h"
#include "hud/WorldEnemyMissile.h"
#include "hud/WorldJetpackDot.h"
#include "hud/WorldPlayerUI.h"
#include "level/Gameplay.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/presentation/Tweens.h"

namespace hudtest {
namespace {

using planetbot::WorldEnemyUI;
using planetbot::WorldJetpackDot;
using planetbot::WorldPlayerUI;

/// The shipped widget templates on the marker layer, with the robot at the origin.
class WorldWidgetsTest : public WorldMarkersTest {
 protected:
  void SetUp() override {
    WorldMarkersTest::SetUp();
    BuildWorld();
    player = robot->GetComponent<planetbot::Player>();
    bar = engine->FindObjectOfType<WorldPlayerUI>();
    dot = engine->FindObjectOfType<WorldJetpackDot>();
  }

  // EXPECT_NE records the path of a child that was not found and carries on; null is then returned
  // to the caller.
  pb::GameObject* Child(const pb::Component& widget, const std::string& path) const {
    auto* o = widget.GetGameObject().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  pb::CanvasImage* Image(const pb::Component& widget, const std::string& path) const {
    return Child(widget, path)->GetComponent<pb::CanvasImage>();
  }
  static float Scale(const pb::GameObject* o) { return o->GetTransform().GetLocalScale().x; }

  planetbot::Player* player = nullptr;
  WorldPlayerUI* bar = nullptr;
  WorldJetpackDot* dot = nullptr;
};

TEST_F(WorldWidgetsTest, TheRobotTakesOneBarAndOneDotAndDrivesThem) {
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(engine->FindObjectsOfType<WorldPlayerUI>().size(), 1u);
  EXPECT_EQ(&ui->SpawnPlayerHealthBar(), bar) << "one bar while it exists";
  EXPECT_EQ(&ui->SpawnJetpackDot(), dot);
  robot->GetTransform().SetPosition({2, 4, 3});
  Frame();
  // The bar follows the robot, 0.1 m above its position, while the dot takes only x and z from it
  // and stays at 0.1 m.
  EXPECT_EQ(bar->GetTransform().GetPosition(), pb::Vector3(2, 4.1f, 3));
  EXPECT_EQ(dot->GetTransform().GetPosition(), pb::Vector3(2, 0.1f, 3))
      << "at its own height over a platform";
  player->TakeDamage(player->HP() * 0.5f, planetbot::PlayerDamageSource::Default);
  // The fill moves at one unit per second, so half a bar needs 0.5 s.
  Seconds(0.6f);
  EXPECT_NEAR(Image(*bar, "Background/Fill")->FillAmount, 0.5f, 1e-4f);
  // The dot shows while the jetpack flies over ground (tested at each fixed step).
  EXPECT_TRUE(dot->Hidden());
  // Take-off and landing are told to the player directly; 0.2 s is enough for a fixed step to
  // notice and for the fade to finish.
  player->OnJetpackTakeOff();
  Seconds(0.2f);
  EXPECT_FALSE(dot->Hidden());
  EXPECT_NEAR(dot->GetComponent<pb::CanvasGroup>()->Alpha, 1, 1e-5f);
  player->OnJetpackLanding();
  Seconds(0.2f);
  EXPECT_TRUE(dot->Hidden());
  EXPECT_NEAR(dot->GetComponent<pb::CanvasGroup>()->Alpha, 0, 1e-5f);
  planetbot::Gameplay::OnGameOver.Raise();
  Frame();
  EXPECT_EQ(engine->FindObjectOfType<WorldPlayerUI>(), nullptr) << "the bar goes at game over";
}

TEST_F(WorldWidgetsTest, ThePlayerBarShowsTheHealthBand) {
  struct Case {
    float Fraction;
    const char* Sprite;
    bool Background;
  };
  // Low and medium include their upper bounds, 1/3 and 2/3; the long fractions are those thirds as
  // floats, and 0.34 and 0.67 lie just above them in the next band. Exactly 1 has a sprite of its
  // own and, coming last, shows that full health hides the background again after damage.
  const Case cases[] = {
      {0.5f, "HUD/World/Player/HealthMedium", true},  {0.6666667f, "HUD/World/Player/HealthMedium", true},
      {0.67f, "HUD/World/Player/HealthHigh", true},   {0.33333334f, "HUD/World/Player/HealthLow", true},
      {0.34f, "HUD/World/Player/HealthMedium", true}, {0, "HUD/World/Player/HealthLow", true},
      {1, "HUD/World/Player/HealthFull", false},
  };
  auto* fill = Image(*bar, "Background/Fill");
  auto* background = Image(*bar, "Background");
  EXPECT_EQ(fill->Sprite, "HUD/World/Player/HealthFull");
  EXPECT_FALSE(background->GetEnabled()) << "never hurt: no background";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Fraction);
    bar->SetHealth(c.Fraction);
    // The sprite and background switch within the call, before a frame runs; the fill follows over
    // time.
    EXPECT_EQ(fill->Sprite, c.Sprite);
    EXPECT_EQ(background->GetEnabled(), c.Background);
    // The longest change is the last, from 0 to 1, which takes 1 s.
    Seconds(1.1f);
    EXPECT_NEAR(fill->FillAmount, c.Fraction, 1e-5f);
  }
}

TEST_F(WorldWidgetsTest, ThePlayerBarFillsAtItsSpeedAndBouncesOnEveryChange) {
  auto* fill = Image(*bar, "Background/Fill");
  auto* rect = Child(*bar, "Background");
  bar->SetHealth(0.5f);
  Seconds(0.4f);
  EXPECT_GT(fill->FillAmount, 0.5f + 1e-3f) << "one unit per second: half a bar takes 0.5 s";
  Seconds(0.12f);
  EXPECT_NEAR(fill->FillAmount, 0.5f, 1e-5f);
  bar->SetHealth(0.3f);
  Seconds(0.1f);
  const float midway = fill->FillAmount;
  // The fill stands near 0.4 here. Starting over from the old target, 0.3, would put the next
  // frame's fill below midway, which the check would catch.
  bar->SetHealth(0.9f);  // healing during the fill: from the current fill towards the new value
  Frame();
  EXPECT_GT(fill->FillAmount, midway);
  EXPECT_GT(Scale(rect), 1) << "healing bounces too";
  Seconds(0.7f);
  EXPECT_NEAR(fill->FillAmount, 0.9f, 1e-5f);
  EXPECT_NEAR(Scale(rect), 1, 1e-5f);
  bar->SetHealth(0.9f);  // no change: no tween, no bounce
  Frame();
  EXPECT_FALSE(pb::Tweens::IsTweening(&rect->GetTransform()));
  EXPECT_FALSE(pb::Tweens::IsTweening(fill));
}

TEST_F(WorldWidgetsTest, AnEnemyBarShowsItsBackgroundFromTheFirstHit) {
  // At 30 m the enemy is neither a primary nor a missile target, so the bar alone is at work.
  auto* enemy = Enemy("A", {0, 0, 30});
  Frame();
  auto* marker = MarkerOf(*enemy);
  auto* fill = Image(*marker, "Background/Fill");
  EXPECT_FALSE(Child(*marker, "Background")->ActiveSelf());
  EXPECT_EQ(marker->GetTransform().GetPosition(), pb::Vector3(0, 0.1f, 30));
  auto* health = enemy->GetComponent<planetbot::EnemyHealth>();
  health->TakeDamage(
      planetbot::EnemyDamage(health->MaxHP() * 0.5f, {0, 0, 1}, planetbot::EnemyDamageSource::Primary, 0));
  Frame();
  EXPECT_TRUE(Child(*marker, "Background")->ActiveSelf());
  Seconds(0.4f);
  EXPECT_GT(fill->FillAmount, 0.5f + 1e-3f) << "at one unit per second";
  Seconds(0.12f);
  EXPECT_NEAR(fill->FillAmount, 0.5f, 1e-5f);
}

TEST_F(WorldWidgetsTest, ThePrimaryRingGrowsAndShrinksFromWhereItIs) {
  auto* enemy = Enemy("A", {0, 0, 30});
  Frame();
  auto* marker = MarkerOf(*enemy);
  auto* ring = Child(*marker, "PrimaryRing");
  EXPECT_FALSE(ring->ActiveSelf());
  EXPECT_EQ(Scale(ring), 0);
  marker->SetPrimaryRange(true);
  EXPECT_TRUE(ring->ActiveSelf());
  Seconds(0.1f);
  const float grown = Scale(ring);
  EXPECT_GT(grown, 0.2f);
  // The ring must turn round in the middle of its growth: a shrink that began from full scale
  // would jump upwards first, and the object has to stay active until the shrink ends.
  marker->SetPrimaryRange(false);  // within the grow's 0.25 s
  Frame();
  EXPECT_LT(Scale(ring), grown + 0.1f) << "shrinks from its current scale";
  EXPECT_TRUE(ring->ActiveSelf());
  Seconds(0.3f);
  EXPECT_NEAR(Scale(ring), 0, 1e-5f);
  EXPECT_FALSE(ring->ActiveSelf()) << "deactivated when the shrink ends";
  marker->SetPrimaryRange(true);
  Seconds(0.3f);
  EXPECT_NEAR(Scale(ring), 1, 1e-5f);
}

/// The instants (seconds since the missile flag went on) at which each arrow started.
std::vector<std::pair<int, float>> ArrowStarts(WorldWidgetsTest&, planetbot::WorldEnemyUI& marker,
                                               const std::function<void(float)>& step, float seconds) {
  std::vector<pb::GameObject*> arrows;
  for (int i = 0; i < 3; ++i)
    arrows.push_back(marker.GetGameObject().Find("Missile/Arrow" + std::to_string(i)));
  std::vector<float> last(3, 0);
  std::vector<std::pair<int, float>> starts;
  const float dt = 1.0f / 60.0f;
  for (float t = 0; t < seconds; t += dt) {
    step(dt);
    for (int i = 0; i < 3; ++i) {
      float s = arrows[i]->GetTransform().GetLocalScale().x;
      // A start is a jump of more than 0.1 in one frame on an active arrow; shrinking or slow
      // changes do not count. The time noted is that before the step, so an arrow that starts in
      // the first frame is given 0.
      if (arrows[i]->ActiveSelf() && s > last[i] + 0.1f) starts.push_back({i, t});
      last[i] = s;
    }
  }
  return starts;
}

TEST_F(WorldWidgetsTest, MissileArrowsRunInBurstsWhileTheButtonIsReady) {
  auto* enemy = Enemy("A", {0, 0, 15});  // a missile target, out of primary range
  ui->ForceScan();
  auto* marker = MarkerOf(*enemy);
  ASSERT_TRUE(marker->MissileRange());
  // 2.1 s cover one burst and the start of the next: three arrows 0.5 s apart, then a wait of 1 s
  // before arrow 0 comes round again.
  auto starts = ArrowStarts(
      *this, *marker, [this](float dt) { Frame(dt); }, 2.1f);
  // Asserted, because the loop below indexes four entries.
  ASSERT_EQ(starts.size(), 4u);
  const float expected[] = {0, 0.5f, 1.0f, 2.0f};
  const int arrow[] = {0, 1, 2, 0};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(starts[i].first, arrow[i]);
    EXPECT_NEAR(starts[i].second, expected[i], 0.04f) << "arrow start " << i;
  }
  EXPECT_NEAR(marker->GetGameObject().Find("Missile")->GetComponent<pb::CanvasGroup>()->Alpha, 1, 1e-5f)
      << "no attack panel: the missile button counts as ready";
}

TEST_F(WorldWidgetsTest, NoArrowsWhileTheMissileButtonReloads) {
  auto* controls = engine->Instantiate(pb::Prefab{"Prefabs/HUD/Controls"});
  auto* button = controls->Find("AttackPanel/MissileButton")->GetComponent<planetbot::AttackButton>();
  Frame();
  ASSERT_EQ(planetbot::AttackUI::Instance(),
            controls->Find("AttackPanel")->GetComponent<planetbot::AttackUI>());
  button->ConfirmAttack(1);
  ASSERT_TRUE(planetbot::AttackUI::Instance()->MissileButtonReloading());
  auto* enemy = Enemy("A", {0, 0, 15});
  ui->ForceScan();
  auto* marker = MarkerOf(*enemy);
  auto* missile = marker->GetGameObject().Find("Missile")->GetComponent<planetbot::WorldEnemyMissile>();
  // The enemy is marked as a missile target while the button reloads, so the widget has to hold
  // back by itself and appear once the reload ends, without another ForceScan.
  Seconds(0.5f);
  EXPECT_FALSE(missile->Visible());
  EXPECT_EQ(missile->GetComponent<pb::CanvasGroup>()->Alpha, 0);
  Seconds(1);  // the reload is over
  EXPECT_FALSE(planetbot::AttackUI::Instance()->MissileButtonReloading());
  EXPECT_TRUE(missile->Visible());
  EXPECT_NEAR(missile->GetComponent<pb::CanvasGroup>()->Alpha, 1, 1e-5f);
}

TEST_F(WorldWidgetsTest, AKilledMissileWidgetIgnoresEverything) {
  auto* enemy = Enemy("A", {0, 0, 15});
  ui->ForceScan();
  Seconds(0.3f);
  auto* missile =
      MarkerOf(*enemy)->GetGameObject().Find("Missile")->GetComponent<planetbot::WorldEnemyMissile>();
  ASSERT_TRUE(missile->Visible());
  // Visible keeps the value it had at Kill, so a later Show(false) leaves it true.
  missile->Kill();
  missile->Show(false);
  EXPECT_TRUE(missile->Visible());
  EXPECT_TRUE(missile->Killed());
}

}  // namespace
}  // namespace hudtest
