/*
 * Follows loot from the drop to the credit: pickups spawn from a bundle, bounce, settle, fly to
 * the robot and add to the PlayerLoot totals, or blink and vanish when nobody comes. Most tests
 * drop a bundle while the robot is far off, wait for the pickups to settle, then move the robot
 * close and run until bundle and pickups are gone. That order matters, because a robot nearby
 * during the bounce already changes the bundle's lifetime. The last test covers the Sensor that
 * scans for players.
 */
#include <cmath>

#include "LootFixture.h"
#include "backend/run/PlayerLoot.h"
#include "level/LootGold.h"
#include "level/LootHealth.h"
#include "level/LootMaterial.h"
#include "level/LootPowerCore.h"
#include "level/LootScrap.h"
#include "level/Sensor.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/LootEvents.h"

namespace leveltest {
namespace {

using planetbot::Loot;
using planetbot::LootPoint;
using planetbot::PlayerLoot;

class BundleTest : public LootTest {
 protected:
  /// Steps until every pickup of `point` is collectible (or a few seconds have gone).
  void Settle(LootPoint& point) {
    // 300 steps of 1/60 s are 5 s. A medpack is not collectible while the robot is at full health,
    // so a bundle holding one would run into the failure below.
    for (int i = 0; i < 300; ++i) {
      bool all = true;
      for (auto& l : point.Pickups())
        if (l && !l->Collectible()) all = false;
      if (all) return;
      Frame();
    }
    ADD_FAILURE() << "the pickups never settled";
  }
  /// Steps until nothing of the bundle is left, or `seconds` of game time.
  void RunUntilGone(pb::Handle<LootPoint> point, float seconds = 10) {
    // The bundle is passed as a handle because it is destroyed during the loop, which would leave
    // a raw pointer dangling. Running out of time is not reported here, so callers check the
    // outcome themselves.
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      // Looks at every pickup in the engine, not just this bundle's, so leftovers from another
      // bundle would keep the loop going.
      bool pickups = !engine->FindObjectsOfType<Loot>().empty();
      if (!point && !pickups) return;
      Frame();
    }
  }
};

TEST_F(BundleTest, PickupsSpawnInTheDrawOrderOfTheirKinds) {
  auto* point = MakeBundle();
  // The arguments are two scrap, one gold, one power core, one medpack and a material amount of 4.
  // That makes six pickups, since the material amount goes into a single pickup instead of
  // spawning four.
  point->DropLoot(2, 1, 1, 1, 4, 1);
  const auto& loot = point->Pickups();
  ASSERT_EQ(loot.size(), 6u);
  EXPECT_TRUE(dynamic_cast<planetbot::LootScrap*>(loot[0].Get()));
  EXPECT_TRUE(dynamic_cast<planetbot::LootScrap*>(loot[1].Get()));
  EXPECT_TRUE(dynamic_cast<planetbot::LootGold*>(loot[2].Get()));
  EXPECT_TRUE(dynamic_cast<planetbot::LootPowerCore*>(loot[3].Get()));
  EXPECT_TRUE(dynamic_cast<planetbot::LootHealth*>(loot[4].Get()));
  auto* material = dynamic_cast<planetbot::LootMaterial*>(loot[5].Get());
  ASSERT_TRUE(material);
  EXPECT_EQ(material->LootAmount, 4);
  // A second drop adds nothing.
  point->DropLoot(3, 0, 0, 0, 0, 1);
  EXPECT_EQ(point->Pickups().size(), 6u);
}

TEST_F(BundleTest, ScatteredPickupsSettleOnTheFloorAndFlyIntoTheRobot) {
  auto* point = MakeBundle();
  point->DropLoot(3, 2, 0, 0, 0, 1);
  Frame();
  auto first = point->Pickups()[0];
  EXPECT_GT(first->GetTransform().GetPosition().y, 0.5f);  // thrown up
  Settle(*point);
  // About 2.8 m from the bundle along the floor, close enough for the settled pickups to start
  // flying.
  PutRobot({2, 0, 2});
  pb::Handle<LootPoint> handle(point);
  RunUntilGone(handle);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(engine->FindObjectsOfType<Loot>().empty());
  EXPECT_EQ(PlayerLoot::Instance().CollectedParts(), 3 * 2);  // campaign level 0: 2 a scrap
  EXPECT_EQ(PlayerLoot::Instance().CollectedCoins(), 2 * 1);
}

TEST_F(BundleTest, YieldsGrowFromTheThirdCampaignLevel) {
  struct Case {
    int PlayerLevel;
    int Parts;
    int Coins;
  };
  // One scrap and one gold per case: 2 parts and 1 coin at player levels 3 and 6, then 12 and 7 at
  // 9. Level 40 gives the same as 9.
  for (Case c : {Case{3, 2, 1}, Case{6, 2, 1}, Case{9, 12, 7}, Case{40, 12, 7}}) {
    // Each case expects the yield of its own bundle, so the totals have to start again from zero.
    StartRun(c.PlayerLevel);
    auto* point = MakeBundle({-5, 0, -5});
    point->DropLoot(1, 1, 0, 0, 0, 1);
    Settle(*point);
    PutRobot({-4, 0, -4});
    RunUntilGone(pb::Handle<LootPoint>(point));
    EXPECT_EQ(PlayerLoot::Instance().CollectedParts(), c.Parts) << c.PlayerLevel;
    EXPECT_EQ(PlayerLoot::Instance().CollectedCoins(), c.Coins) << c.PlayerLevel;
    // Takes the robot out of reach before the next bundle drops on the same spot; otherwise it
    // would be found while the new pickups are still in the air.
    PutRobot({20, 0, 20});
    Frames(15);
  }
}

TEST_F(BundleTest, PickupsSettleBySleepByDepthAndByContact) {
  // Sleep: a body the physics engine puts to rest is frozen at the next step.
  auto* point = MakeBundle({0, 5, 0});
  // Dropped from 5 m up, the pickup can't have reached the floor after one frame, so the Sleep
  // call is what settles it.
  point->DropLoot(1, 0, 0, 0, 0, 1);
  Frame();
  Loot* loot = point->Pickups()[0].Get();
  auto* body = loot->GetGameObject().GetComponent<pb::Rigidbody>();
  EXPECT_FALSE(loot->Collectible());
  body->Sleep();
  Frame();
  EXPECT_TRUE(body->GetIsKinematic());
  EXPECT_TRUE(loot->Collectible());

  // Depth: one that falls off the floor freezes below -2.5 m, before its 2 s are up.
  auto* edge = MakeBundle({40, 0, 0});
  edge->DropLoot(1, 0, 0, 0, 0, 0);
  Loot* falling = edge->Pickups()[0].Get();
  auto* fallingBody = falling->GetGameObject().GetComponent<pb::Rigidbody>();
  float t = 0;
  // Giving up at 1.9 s keeps the 2 s limit from being the cause of the freeze.
  while (!fallingBody->GetIsKinematic() && t < 1.9f) {
    Frame();
    t += 1.0f / 60;
  }
  EXPECT_TRUE(fallingBody->GetIsKinematic());
  EXPECT_LT(falling->GetTransform().GetPosition().y, -2.5f);
  // The lower bound shows that the freeze comes soon after the pickup passes -2.5 m, not after a
  // long fall.
  EXPECT_GT(falling->GetTransform().GetPosition().y, -4.0f);

  // Contact: touching the floor makes it collectible while it still moves.
  auto* low = MakeBundle({-10, 0, 10});
  low->DropLoot(1, 0, 0, 0, 0, 1);
  Loot* bouncing = low->Pickups()[0].Get();
  auto* bouncingBody = bouncing->GetGameObject().GetComponent<pb::Rigidbody>();
  while (!bouncing->Collectible() && t < 3) {
    Frame();
    t += 1.0f / 60;
  }
  EXPECT_TRUE(bouncing->Collectible());
  // Not kinematic yet: contact alone has made it collectible, while physics still moves the body.
  EXPECT_FALSE(bouncingBody->GetIsKinematic());
}

TEST_F(BundleTest, ATriggerVolumeIsNoContact) {
  // Beyond the floor's edge, inside a trigger volume the pickup rises and falls through.
  Build(pb::Json::parse(R"([ { "name": "Trap", "layer": "Triggers", "position": [-40, 5, -40],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [6, 6, 6], "IsTrigger": true } } ] } ])"));
  // The floor ends at x and z of -30, so nothing solid lies below. The trigger box spans heights 2
  // to 8, and the pickup starts inside it at 4.
  auto* point = MakeBundle({-40, 4, -40});
  point->DropLoot(1, 0, 0, 0, 0, 0);
  Loot* loot = point->Pickups()[0].Get();
  // One second, which is short of the 2 s after which a pickup would settle anyway.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(loot->Collectible());
}

TEST_F(BundleTest, ABundleStillBouncingIsNotTakenAndNeverExpiresOnceReached) {
  auto* point = MakeBundle();
  PutRobot({1, 0, 1});
  point->DropLoot(2, 0, 0, 0, 0, 1);
  Frames(12);  // the first scan finds the robot while the pickups are in the air
  // No life timer any more: a robot in reach has stopped the countdown even though nothing could
  // be collected yet.
  EXPECT_EQ(point->LifeTimer(), nullptr);
  EXPECT_FALSE(point->Collected());
  PutRobot({20, 0, 20});
  // Longer than the 30 s an unreached bundle lasts, so the pickups would be gone if the countdown
  // had resumed when the robot left.
  Seconds(40);
  pb::Handle<LootPoint> handle(point);
  ASSERT_TRUE(handle);
  EXPECT_EQ(point->Pickups().size(), 2u);
  PutRobot({1, 0, 1});
  RunUntilGone(handle);
  EXPECT_FALSE(handle);
  EXPECT_EQ(PlayerLoot::Instance().CollectedParts(), 4);
}

TEST_F(BundleTest, AnUncollectedBundleBlinksOffOnOffOnThenGoesWithItsPickups) {
  auto* point = MakeBundle();
  point->DropLoot(1, 1, 0, 0, 0, 1);
  pb::Handle<LootPoint> handle(point);
  // A handle to the model too, because it disappears along with the pickup while the loop is still
  // watching it.
  pb::Handle<pb::GameObject> model(point->Pickups()[0]->Model());
  std::vector<bool> shown;
  float t = 0;
  while (handle && t < 31) {
    Frame();
    t += 1.0f / 60;
    // Must come before the model is read, as this frame may have destroyed it. t then holds the
    // time at which the bundle went.
    if (!handle || !model) break;
    bool now = model->ActiveSelf();
    // Records changes only, so the expected list describes the blink pattern no matter how many
    // frames each phase takes.
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }
  EXPECT_FALSE(handle);
  EXPECT_NEAR(t, 30, 0.05f);
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true}));
  Frame();
  EXPECT_TRUE(engine->FindObjectsOfType<Loot>().empty());
}

TEST_F(BundleTest, TheFirstArrivalIsAnnouncedOncePerBundleAndOnlyScrapRaisesItsEvent) {
  int announced = 0, scrap = 0;
  bool blue = false;
  auto a = Loot::OnLootPointCollected.Subscribe([&](int) { ++announced; });
  auto b = planetbot::LootScrapEvents::OnFirstScrapCollected.Subscribe([&](bool v) {
    ++scrap;
    blue = v;
  });
  auto* point = MakeBundle();
  point->DropLoot(3, 0, 1, 0, 0, 1);
  Settle(*point);
  // Fly the power core first: it is nearest to the robot's end of the flight.
  PutRobot({1, 0, 1});
  Frames(1);
  RunUntilGone(pb::Handle<LootPoint>(point));
  EXPECT_EQ(announced, 1);
  // In a mixed bundle the scrap event depends on what arrives first: none if the power core does,
  // one if a scrap does.
  EXPECT_LE(scrap, 1);

  // A bundle of scrap alone: the first arrival is scrap, and there is no power core.
  announced = scrap = 0;
  auto* second = MakeBundle({-6, 0, 6});
  second->DropLoot(4, 0, 0, 0, 0, 1);
  Settle(*second);
  PutRobot({-5, 0, 5});
  // Four scraps arrive, yet both counters must stop at 1, because just the first arrival of a
  // bundle is announced.
  RunUntilGone(pb::Handle<LootPoint>(second));
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(scrap, 1);
  EXPECT_FALSE(blue);
  // The robot answers with its tech-part burst.
  EXPECT_TRUE(robot->GetGameObject().GetChild(0)->GetComponent<pb::ParticleSystem>()->IsPlaying());
  EXPECT_FALSE(robot->GetGameObject().GetChild(1)->GetComponent<pb::ParticleSystem>()->IsPlaying());
}

TEST_F(BundleTest, AMedpackWaitsUntilTheRobotIsHurtThenHealsIt) {
  auto* point = MakeBundle();
  point->DropLoot(0, 0, 0, 1, 0, 1);
  Seconds(3);
  EXPECT_FALSE(point->Pickups()[0]->Collectible());  // at full health a medpack never is
  PutRobot({1, 0, 1});
  // Beyond the 30 s lifetime. The bundle stays because the robot has reached it, although the
  // medpack can't be taken yet.
  Seconds(35);
  pb::Handle<LootPoint> handle(point);
  ASSERT_TRUE(handle);
  robot->TakeDamage(100, planetbot::PlayerDamageSource::Default);
  RunUntilGone(handle);
  EXPECT_FALSE(handle);
  // 400 minus the 100 damage leaves 300, and the medpack gives back 7.5% of the 400 maximum, which
  // is 30, for 330 in total.
  EXPECT_FLOAT_EQ(robot->Health(), 300 + 0.075f * 400);
}

TEST_F(BundleTest, AMaterialGrowsWithItsGlowOnTheModelsBottom) {
  auto* point = MakeBundle();
  point->DropLoot(0, 0, 0, 0, 2, 0);
  auto* material = dynamic_cast<planetbot::LootMaterial*>(point->Pickups()[0].Get());
  ASSERT_TRUE(material);
  Frame();
  Frame();
  auto* model = material->Model();
  auto* glow = material->GetGameObject().GetComponentInChildren<pb::ParticleSystem>();
  ASSERT_TRUE(model && glow);
  // Still growing after two frames. The 20 frames that follow, a third of a second, are enough to
  // reach full size.
  EXPECT_LT(model->GetTransform().GetLocalScale().x, 1);
  Frames(20);
  EXPECT_FLOAT_EQ(model->GetTransform().GetLocalScale().x, 1);
  auto bounds = model->GetComponent<pb::Renderer>()->GetBounds();
  // The glow sits 0.1 above the lowest point of the rendered bounds, so its height follows the
  // model's shape and not the pickup's origin.
  EXPECT_NEAR(glow->GetTransform().GetPosition().y, bounds.Min().y + 0.1f, 1e-4f);
  EXPECT_NEAR(glow->GetTransform().GetPosition().x, material->GetTransform().GetPosition().x, 1e-4f);
}

TEST_F(BundleTest, AFlightOfLengthZeroEndsAtItsFirstStepAndCredits) {
  PutRobot({5, 0, 5});
  auto* object =
      engine->Instantiate(pb::Prefab{"Prefabs/Loot/Scrap1"}, pb::Vector3(5, 2, 5), pb::Quat::Identity);
  auto* loot = object->GetComponent<Loot>();
  Frame();
  // Ends the physics phase by hand, so the pickup is frozen and collectible on the next frame
  // without having to land.
  loot->ExpirePhysics();
  Frame();
  ASSERT_TRUE(loot->Collectible());
  // Frozen, and put exactly where the flight ends: 2 m above the robot.
  object->GetTransform().SetPosition(pb::Vector3(5, 2, 5));
  loot->Collect(robot->GetGameObject(), 7, 1, false);
  pb::Handle<pb::GameObject> handle(object);
  Frame();
  EXPECT_FALSE(handle);
  // One scrap at campaign level 0 is worth 2 parts, so the credit arrives even though no distance
  // was flown.
  EXPECT_EQ(PlayerLoot::Instance().CollectedParts(), 2);
}

TEST_F(BundleTest, ACreditRefusedAfterTheRunEndedStillRemovesThePickup) {
  auto* point = MakeBundle();
  point->DropLoot(2, 1, 1, 0, 0, 1);
  Settle(*point);
  PlayerLoot::Instance().Victory();
  // Read after Victory, so whatever ending the run does to the total is already included and just
  // the refused pickups are tested.
  const int parts = PlayerLoot::Instance().CollectedParts();
  PutRobot({1, 0, 1});
  RunUntilGone(pb::Handle<LootPoint>(point));
  EXPECT_TRUE(engine->FindObjectsOfType<Loot>().empty());
  EXPECT_EQ(PlayerLoot::Instance().CollectedParts(), parts);
}

TEST_F(BundleTest, TheSensorFindsTheNearestPlayerInSightFiveTimesASecond) {
  Build(pb::Json::parse(R"([
    { "name": "Scanner", "position": [-10, 0, -10], "components": [ { "type": "Sensor", "fields": {
        "_distance": 6, "_scanLayerMask": ["Players"], "_occlusionLayerMask": ["Covers"] } } ] },
    { "name": "Near", "layer": "Players", "position": [-10, 0, -7],
      "components": [ { "type": "SphereCollider", "fields": { "Center": [0, 0.5, 0] } } ] },
    { "name": "Far", "layer": "Players", "position": [-5, 0, -10],
      "components": [ { "type": "SphereCollider", "fields": { "Center": [0, 0.5, 0] } } ] },
    { "name": "Wall", "layer": "Covers", "position": [-10, 0.5, -8.5],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [3, 2, 0.5] } } ] } ])"));
  // Both targets are within the 6 m range, Near at 3 m and Far at 5 m. The wall stands across the
  // line to Near at z -8.5 and leaves the line to Far along z -10 open.
  auto* sensor = scene->FindObject("Scanner")->GetComponent<planetbot::Sensor>();
  Frame();
  // The nearer one stands behind cover: the farther one in sight is the target.
  ASSERT_TRUE(sensor->HasTarget());
  EXPECT_EQ(sensor->NearestTarget()->GetName(), "Far");
  scene->FindObject("Wall")->SetActive(false);
  Frames(6);  // 0.1 s: no scan yet
  EXPECT_EQ(sensor->NearestTarget()->GetName(), "Far");
  // With the 6 frames before, 13 have passed since the first scan. That is just over the 0.2 s
  // between scans, so the removed wall now counts.
  Frames(7);
  EXPECT_EQ(sensor->NearestTarget()->GetName(), "Near");
  scene->FindObject("Near")->GetTransform().SetPosition(pb::Vector3(-10, 0, 0));
  scene->FindObject("Far")->GetTransform().SetPosition(pb::Vector3(0, 0, -10));
  // Both targets now stand 10 m away, outside the 6 m range, and 13 frames are again enough for
  // one new scan to drop them.
  Frames(13);
  EXPECT_FALSE(sensor->HasTarget());
}

}  // namespace
}  // namespace leveltest
