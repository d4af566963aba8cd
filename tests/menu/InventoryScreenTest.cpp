// The inventory tab: the cards bound from the cached profile, the locked items' unlock
// straight from their card, the robot preview under a finger and the list's background.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "GearFixture.h"
#include "menu/InventoryViewElements.h"
#include "platform/presentation/Animator.h"
#include "platform/ui/ScrollView.h"

namespace menutest {
namespace {

using planetbot::BatchCommandType;
using planetbot::InventoryItemDTO;
using planetbot::InventoryViewElements;

class InventoryScreenTest : public GearFixture {};

// One row of the card table: the blaster, parts and materials go in, the remaining fields are what
// the card must show.
struct CardCase {
  const char* What;
  // Given as type, level, rank: {\"BLASTER\", 3, 1} is a level 3 blaster of rank 1.
  InventoryItemDTO Blaster;
  int64_t Parts;
  int64_t Materials;
  // The one class of its group that the card may carry; the test also checks that the others of
  // the group are absent. The two button classes below work the same way.
  const char* CardClass;
  const char* UpgradeClass;
  const char* RankUpClass;
  bool RankUpEnabled;
  bool UpgradeCostShown;
  bool RankUpCostShown;
  const char* RankUpLabel;
  const char* LevelText;
  const char* RankUpCostText;
};

// The rows walk the edges of each rule. 250 parts against a cost of 250 highlight the card, 249 do
// not. At 5/5 the upgrade cost disappears whatever the balance. Rank 7 has no next rank, so 500
// materials against 90 change nothing. At rank 0 even 1000 parts allow no upgrade, and 3/3
// materials light the button while the card itself keeps its locked look.
TEST_F(InventoryScreenTest, ACardShowsWhatTheItemCanDoWithTheBalance) {
  // Level 3 costs 25 * 3 + 175 = 250 tech parts; rank 1 takes 8 materials, rank 0 three.
  const CardCase cases[] = {
      {"parts equal to the cost",
       {"BLASTER", 3, 1},
       250,
       0,
       InventoryViewElements::itemHighlightedClass,
       InventoryViewElements::upgradeActiveClass,
       InventoryViewElements::rankUpNormalClass,
       true,
       true,
       true,
       "RANK UP",
       "3/5",
       "0/8"},
      {"parts one below the cost",
       {"BLASTER", 3, 1},
       249,
       0,
       InventoryViewElements::itemNormalClass,
       InventoryViewElements::upgradeNormalClass,
       InventoryViewElements::rankUpNormalClass,
       true,
       true,
       true,
       "RANK UP",
       "3/5",
       "0/8"},
      {"level at the rank's maximum",
       {"BLASTER", 5, 1},
       100000,
       0,
       InventoryViewElements::itemNormalClass,
       InventoryViewElements::upgradeNormalClass,
       InventoryViewElements::rankUpNormalClass,
       true,
       false,
       true,
       "RANK UP",
       "5/5",
       "0/8"},
      {"materials for the next rank",
       {"BLASTER", 5, 1},
       0,
       8,
       InventoryViewElements::itemHighlightedClass,
       InventoryViewElements::upgradeNormalClass,
       InventoryViewElements::rankUpActiveClass,
       true,
       false,
       true,
       "RANK UP",
       "5/5",
       "8/8"},
      {"rank 7 with materials to spare",
       {"BLASTER", 70, 7},
       0,
       500,
       InventoryViewElements::itemNormalClass,
       InventoryViewElements::upgradeNormalClass,
       InventoryViewElements::rankUpNormalClass,
       true,
       false,
       false,
       "RANK UP",
       "70/70",
       "500/90"},
      {"rank 0 with 2 materials",
       {"BLASTER", 1, 0},
       1000,
       2,
       InventoryViewElements::itemLockedClass,
       InventoryViewElements::upgradeNormalClass,
       InventoryViewElements::rankUpLockedClass,
       false,
       false,
       true,
       "UNLOCK",
       "1/1",
       "2/3"},
      {"rank 0 with 3 materials stays locked",
       {"BLASTER", 1, 0},
       0,
       3,
       InventoryViewElements::itemLockedClass,
       InventoryViewElements::upgradeNormalClass,
       InventoryViewElements::rankUpActiveClass,
       true,
       false,
       true,
       "UNLOCK",
       "1/1",
       "3/3"},
  };
  // Starts with no items, so the card is first made by the first row and merely bound again by the
  // later ones.
  Gear({}, 0);
  BuildGear();
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Replaces the profile under the same menu. Each row therefore also checks that nothing shown
    // for the row before is left over.
    Gear({c.Blaster}, c.Parts, 0, {{"BLASTER", c.Materials}});
    // The new profile is given one frame to reach the card before anything is read.
    Frame();
    pb::VisualElement& card = Card("BLASTER");
    pb::VisualElement& upgrade = Card("BLASTER", "upgrade-button");
    pb::VisualElement& rankUp = Card("BLASTER", "rank-up-button");
    // Each group holds exactly one of its classes.
    for (auto [element, group, expected] :
         {std::tuple{&card,
                     std::vector<const char*>{InventoryViewElements::itemNormalClass,
                                              InventoryViewElements::itemHighlightedClass,
                                              InventoryViewElements::itemLockedClass},
                     c.CardClass},
          std::tuple{&upgrade,
                     std::vector<const char*>{InventoryViewElements::upgradeNormalClass,
                                              InventoryViewElements::upgradeActiveClass},
                     c.UpgradeClass},
          std::tuple{&rankUp,
                     std::vector<const char*>{InventoryViewElements::rankUpNormalClass,
                                              InventoryViewElements::rankUpActiveClass,
                                              InventoryViewElements::rankUpLockedClass},
                     c.RankUpClass}})
      for (const char* className : group)
        EXPECT_EQ(element->HasClass(className), std::string_view(className) == expected) << className;
    EXPECT_EQ(rankUp.EnabledSelf(), c.RankUpEnabled);
    // The cost sits in a container that is hidden when there is no price to show; both buttons use
    // the same name for it, so it is looked up within each button.
    EXPECT_EQ(upgrade.Q("label-2-container")->Resolved().Display == pb::DisplayStyle::Flex,
              c.UpgradeCostShown);
    EXPECT_EQ(rankUp.Q("label-2-container")->Resolved().Display == pb::DisplayStyle::Flex, c.RankUpCostShown);
    EXPECT_EQ(CardText("BLASTER", "label-1"), "UPGRADE") << "the upgrade button's own label comes first";
    // Queried from the button, because a search over the whole card would stop at the upgrade
    // button's label of the same name.
    EXPECT_EQ(static_cast<pb::Label&>(*rankUp.Q("label-1")).GetText(), c.RankUpLabel);
    EXPECT_EQ(CardText("BLASTER", "level-value"), c.LevelText);
    EXPECT_EQ(CardText("BLASTER", "rank-up-cost-label"), c.RankUpCostText);
  }
  EXPECT_EQ(driver->Get("list").ChildCount(), 1) << "a card is made once per type and bound again";
}

// Held means having a record in the inventory, not being unlocked: the armor of rank 0 gets its
// card too.
TEST_F(InventoryScreenTest, TheHeaderShowsTheTotalsAndOnlyHeldItemsGetACard) {
  Gear({{"BLASTER", 3, 1}, {"ARMOR", 1, 0}}, 1234, 0, {{"BLASTER", 0}});
  BuildGear();
  OpenInventory();
  int hp = 0, atk = 0, pwr = 0;
  // The expected totals come from the controller itself, so this checks that the header shows
  // them, not how they are worked out.
  inventory->CalculatePlayerStats(hp, atk, pwr);
  EXPECT_EQ(driver->Text("hp-value-label"), std::to_string(hp));
  EXPECT_EQ(driver->Text("atk-value-label"), std::to_string(atk));
  EXPECT_EQ(driver->Text("power-value"), std::to_string(pwr)) << "no digit grouping";
  EXPECT_EQ(driver->Get("list").ChildCount(), 2);
  EXPECT_NE(driver->Find("BLASTER"), nullptr);
  EXPECT_NE(driver->Find("ARMOR"), nullptr);
  // The price at level 3: 25 * 3 + 175 = 250.
  EXPECT_EQ(CardText("BLASTER", "upgrade-cost-label"), "250");
  EXPECT_EQ(CardText("BLASTER", "title-label"), "Blaster");
}

// The whole path of an unlock: the tap on the card queues one RANK_UP command, the cached profile
// changes at once, the listener hears the power before and after, and the card shows the new
// state. No popup takes part.
TEST_F(InventoryScreenTest, ALockedItemWithThreeMaterialsUnlocksFromItsCard) {
  Gear({{"BLASTER", 1, 1}, {"ARMOR", 1, 0}}, 0, 0, {{"ARMOR", 3}});
  BuildGear();
  OpenInventory();
  std::vector<std::tuple<std::string, int, int>> confirmed;
  inventory->OnRankUpConfirmed.AddListener(
      [&](std::shared_ptr<const planetbot::InventoryItem> item, int oldPower, int newPower) {
        confirmed.emplace_back(item->Type, oldPower, newPower);
      });
  int hp = 0, atk = 0, before = 0, after = 0;
  // Has to be read before the tap, as the unlock itself raises the power.
  inventory->CalculatePlayerStats(hp, atk, before);
  ASSERT_TRUE(ClickIn("ARMOR", "rank-up-button"));
  inventory->CalculatePlayerStats(hp, atk, after);
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0], std::make_tuple(std::string("ARMOR"), before, after));
  EXPECT_GT(after, before);
  EXPECT_EQ(Queued(), std::vector<BatchCommandType>{BatchCommandType::RANK_UP});
  EXPECT_EQ(Record("ARMOR")->Rank, 1);
  // The 3 materials were spent, leaving 0, and the price is now the 8 of rank 1.
  EXPECT_EQ(CardText("ARMOR", "rank-up-cost-label"), "0/8") << "the card rebinds from the changed cache";
}

// The check at the tap must rely on the current profile, not on what the card showed when it was
// bound.
TEST_F(InventoryScreenTest, AnUnlockTapWithoutTheMaterialsSendsNothingEvenIfTheButtonWasLeftEnabled) {
  Gear({{"ARMOR", 1, 0}}, 0, 0, {{"ARMOR", 3}});
  BuildGear();
  OpenInventory();
  // The materials went elsewhere (the cloud's answer); the tap was on its way already.
  Gear({{"ARMOR", 1, 0}}, 0, 0, {{"ARMOR", 2}});
  int confirmed = 0;
  inventory->OnRankUpConfirmed.AddListener([&](auto, int, int) { ++confirmed; });
  // Called directly, with no frame since the profile changed, so the handler runs even if the
  // button would no longer take the tap. With 2 of the 3 materials it must do nothing.
  inventory->OnRankUpClick("ARMOR");
  EXPECT_EQ(confirmed, 0);
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(Record("ARMOR")->Rank, 0);
}

// The shield is not in this profile, so both of its taps must end without an event. The blaster is
// owned, so its rank-up tap only selects the item and queues no command.
TEST_F(InventoryScreenTest, TapsReachTheCardsItemAndUnknownNamesAreIgnored) {
  Gear({{"BLASTER", 3, 2}}, 0, 0, {{"BLASTER", 0}});
  BuildGear();
  OpenInventory();
  std::vector<std::string> upgrades, rankUps;
  inventory->OnUpgradeSelected.AddListener([&](auto item) { upgrades.push_back(item->Type); });
  inventory->OnRankUpSelected.AddListener([&](auto item) { rankUps.push_back(item->Type); });
  inventory->OnUpgradeClick("SHIELD");
  inventory->OnRankUpClick("SHIELD");
  EXPECT_TRUE(ClickIn("BLASTER", "rank-up-button"));
  EXPECT_EQ(rankUps, std::vector<std::string>{"BLASTER"});
  EXPECT_TRUE(upgrades.empty());
  EXPECT_TRUE(stack().Empty()) << "an owned item's rank-up goes to its popup";
}

// Opens the inventory tab with one item and gives the tests the robot and the camera that make up
// the preview.
class PreviewTest : public GearFixture {
 protected:
  void SetUp() override {
    // The base setup comes first, as Gear and BuildGear need the scene and the services it
    // prepares.
    GearFixture::SetUp();
    Gear({{"BLASTER", 1, 1}}, 0);
    BuildGear();
    robot = scene->FindObject("MainMenu")->Find("InventoryView/InventoryRobot");
    camera = scene->FindObject("MainMenu")->Find("InventoryView/InventoryCamera");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both
    // pointers unchecked.
    ASSERT_TRUE(robot && camera);
    OpenInventory();
  }
  // The robot's turn as an angle from -180 to 180, since the same pose can be read as 270 or as
  // -90. The tests can then compare directly with signed angles.
  float Yaw() {
    float y = robot->GetTransform().GetLocalEulerAngles().y;
    while (y > 180) y -= 360;
    while (y < -180) y += 360;
    return y;
  }
  pb::GameObject* robot = nullptr;
  pb::GameObject* camera = nullptr;
};

// Drag amounts are fractions of the header's width, and a whole width is 360 degrees: -0.25 gives
// -90.
TEST_F(PreviewTest, ADragAcrossTheHeaderTurnsTheRobotAndItSwingsBackSmoothlyInOneSecond) {
  inventory->OnCharacterDragStart();
  inventory->OnCharacterDragUpdate(-0.25f);
  EXPECT_NEAR(Yaw(), -90, 0.01);
  inventory->OnCharacterDragUpdate(0.125f);  // measured from where the drag began
  // 0.125 * 360 = 45. Were the updates added up, -0.25 + 0.125 would give -45 instead.
  EXPECT_NEAR(Yaw(), 45, 0.01);
  inventory->OnCharacterDragEnd();
  Seconds(0.5f);
  // A smooth step is at half its way at half its time, so 45 has dropped to 22.5. The tolerance
  // covers the rounding to whole frames.
  EXPECT_NEAR(Yaw(), 22.5, 1.5) << "half way along a smooth step";
  // Brings the total to 1.02 s, just past the end of the swing.
  Seconds(0.52f);
  EXPECT_NEAR(Yaw(), 0, 0.01);
}

// Goes through real pointer events first, then calls the controller directly to catch the robot in
// mid-swing.
TEST_F(PreviewTest, AFullHeaderWidthDragIsAWholeTurnAndANewDragStartsFromTheSwing) {
  const pb::UIRect header = driver->Get("header").WorldBound();
  ASSERT_GT(header.Width, 0);
  const float y = header.Y + header.Height / 2;
  // Half a pixel inside the right edge, so that the press still hits the header.
  const float x0 = header.X + header.Width - 0.5f;
  driver->PointerDown({x0, y});
  driver->Layout();  // the drag catcher takes the pointer from the next frame
  driver->PointerMove({x0 - header.Width * 0.25f, y});
  // A move to the left by a quarter of the width turns the robot by +90, so the pointer path gives
  // a leftward move a positive sign.
  EXPECT_NEAR(Yaw(), 90, 0.5);
  driver->PointerMove({header.X + 0.5f, y});
  // The move is one pixel short of the width, so the turn misses 360 by 360 / width degrees. For a
  // width of 1080 that is about 0.33, within the tolerance.
  EXPECT_NEAR(Yaw(), 0, 0.5) << "the whole width is 360 degrees";
  driver->PointerMove({x0 - header.Width * 0.25f, y});
  // Let go at 90 degrees, so the swing has a long way to go and is still clearly off zero half a
  // second later.
  driver->PointerUp({x0 - header.Width * 0.25f, y});
  Seconds(0.5f);
  const float reached = Yaw();
  EXPECT_GT(reached, 10);
  inventory->OnCharacterDragStart();
  // A drag of 0 must keep the angle the robot had when the drag began, which shows that a new drag
  // starts from the current pose and not from the front.
  inventory->OnCharacterDragUpdate(0);
  EXPECT_NEAR(Yaw(), reached, 0.01) << "the swing stops where it stood";
  Seconds(2);
  EXPECT_NEAR(Yaw(), reached, 0.01) << "no swing while dragging";
}

// The drag is divided by the header's width, so a width of 0 needs its own answer: no turn, and an
// angle that is still a finite number.
TEST_F(PreviewTest, AHeaderOfNoWidthTurnsNothing) {
  driver->Get("header").SetWidth(pb::StyleLength::Px(0));
  driver->Layout();
  // Confirms that the layout really gave a width of 0, otherwise the test would only prove that an
  // ordinary drag does nothing.
  ASSERT_EQ(driver->Get("header").Layout().Width, 0);
  const pb::Vector2 at = driver->PointOf("header");
  driver->PointerDown(at);
  driver->Layout();
  driver->PointerMove({at.x - 300, at.y});
  EXPECT_EQ(Yaw(), 0);
  EXPECT_TRUE(std::isfinite(robot->GetTransform().GetLocalEulerAngles().y));
}

// The minute counts from the last landing, not from the last time the tab was opened.
TEST_F(PreviewTest, TheRobotLandsOnceAMinuteAndTheOverlayHidesThePreview) {
  auto* animator = robot->GetComponentInChildren<pb::Animator>();
  ASSERT_NE(animator, nullptr);
  Frame();
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Land"));
  Seconds(2);
  menu->OpenPlay();
  menu->OpenInventory();
  Frame();
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle")) << "opened again within a minute";
  menu->OpenPlay();
  // Makes about 60.5 s since the landing but only about 58.5 s since the tab was last opened, so a
  // timer restarted by each opening would still give Idle here.
  Seconds(58.5f);
  menu->OpenInventory();
  Frame();
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Land"));

  // Camera and robot are switched together: both must be on here, and below both must be off,
  // which is why the conditions use \"and\" here and a negated \"or\" there.
  EXPECT_TRUE(camera->ActiveSelf() && robot->ActiveSelf());
  overlay->Show();
  Frame();
  EXPECT_FALSE(camera->ActiveSelf() || robot->ActiveSelf());
  overlay->Hide();
  Frame();
  EXPECT_TRUE(camera->ActiveSelf() && robot->ActiveSelf());
  // Leaving the tab hides the preview just as the overlay does.
  menu->OpenPlay();
  Frame();
  EXPECT_FALSE(camera->ActiveSelf() || robot->ActiveSelf());
}

// The switch happens at exactly half of the scroll range, which itself belongs to the light side:
// 0.49 is dark, 0.5 is light.
TEST_F(InventoryScreenTest, TheBackgroundTurnsLightFromHalfWayDownTheList) {
  Gear({{"BLASTER", 1, 1},
        {"ARMOR", 1, 1},
        {"HELMET", 1, 1},
        {"BOOTS", 1, 1},
        {"GLOVES", 1, 1},
        {"JETPACK", 1, 1},
        {"SHOULDER_PADS", 1, 1},
        {"KNEE_PADS", 1, 1}},
       0);
  BuildGear();
  OpenInventory();
  // Reads one channel of the inline colour, enough to tell the two backgrounds apart. With no
  // inline colour it gives -1, so an unset background cannot pass for dark.
  auto background = [&] {
    const pb::StyleValue* value =
        driver->Get("inventory-view").GetInlineStyle(pb::StyleProperty::BackgroundColor);
    return value ? std::get<pb::Color>(*value).x : -1.0f;  // 0 dark, 1 light
  };
  auto& scroller = static_cast<pb::ScrollView&>(driver->Get("inventory-scroll-view")).VerticalScroller();
  const float high = scroller.GetHighValue();
  // Without overflow the range would be 0 and the positions below would all be the same.
  ASSERT_GT(high, 0) << "eight cards overflow the list";
  scroller.SetValue(high * 0.49f);
  EXPECT_EQ(background(), 0);
  scroller.SetValue(high * 0.5f);
  EXPECT_EQ(background(), 1);
  scroller.SetValue(high);
  EXPECT_EQ(background(), 1);
  // The list shrinks under the view: the value falls to 0 over a range of 0, which reads as
  // the top of the list (not as a division by zero).
  driver->Get("list").SetHeight(pb::StyleLength::Px(10));
  // The layout pass works out the scroll range again from the new height, which also pulls the
  // value back.
  driver->Layout();
  // Proves that the range is empty, so the next check really covers the case where value and range
  // are both 0.
  ASSERT_EQ(scroller.GetHighValue(), scroller.GetLowValue());
  EXPECT_EQ(background(), 0);
}

}  // namespace
}  // namespace menutest
