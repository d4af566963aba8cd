/*
 * Runs the bomb, plate, chest and workbench rings through timed interactions at 60 frames a second
 * and checks what they count, draw and report. Hold tells a ring before each frame whether the
 * interaction is on, and Loader and Fill then read the drawn objects, so logical progress and
 * picture can be compared. Bomb events are counted through two subscriptions made in SetUp. The
 * last tests cover the workbench's locked label and the durations the setters refuse.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "WorldMarkersFixture.h"
#include "hud/WorldBombUI.h"
#include "hud/WorldChestUI.h"
#include "hud/WorldPlateUI.h"
#include "hud/WorldWorkbenchUI.h"
#include "level/BombRing.h"
#include "level/ChestRing.h"
#include "level/PlateRing.h"
#include "level/WorkbenchRing.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Errors.h"

namespace hudtest {
namespace {

using planetbot::WorldBombUI;

/// Rings made by the marker layer from the shipped templates, driven here as their objects
/// drive them.
class WorldRingsTest : public WorldMarkersTest {
 protected:
  void SetUp() override {
    WorldMarkersTest::SetUp();
    BuildWorld(false);
    _subs.push_back(WorldBombUI::OnDefusePart.Subscribe([this] { ++parts; }));
    _subs.push_back(WorldBombUI::OnDefuseBomb.Subscribe([this] { ++bombs; }));
  }

  /// Steps `seconds` with `interacting` told to the ring every frame, as its object does.
  template <class Ring>
  void Hold(Ring& ring, bool interacting, float seconds) {
    const float dt = 1.0f / 60.0f;
    // Rounding, not truncating, keeps the frame count right when the division lands just under a
    // whole number: 0.1 s gives 6 frames and 5 s gives 300.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
      ring.SetInteracting(interacting);
      Frame(dt);
    }
  }

  static pb::GameObject* Loader(const pb::Component& ring) { return ring.GetGameObject().Find("Loader"); }
  static float Fill(const pb::Component& ring) {
    return ring.GetGameObject().Find("Loader/Progress")->GetComponent<pb::CanvasImage>()->FillAmount;
  }

  int parts = 0;
  int bombs = 0;

 private:
  std::vector<pb::Subscription> _subs;
};

// Eight seconds split into four parts of 2 s. The first second alone completes none and is lost on
// release; 5 s then give two parts plus 1 s of the third, and that second is lost too. The two
// kept parts leave 4 s, so 3.9 s are too few and 0.2 s more finish it.
TEST_F(WorldRingsTest, ABombLeftAfterFiveOfEightSecondsKeepsTwoPartsAndNeedsFourMore) {
  auto& ring = static_cast<WorldBombUI&>(ui->SpawnBombUI());
  ring.SetDefuseDuration(8);
  ring.SetBombPosition({1, 0, 2});
  Frame();
  EXPECT_EQ(ring.GetTransform().GetPosition(), pb::Vector3(1, 3, 2));
  EXPECT_FALSE(Loader(ring)->ActiveSelf());
  Hold(ring, true, 1);
  Hold(ring, false, 0.1f);
  EXPECT_FALSE(Loader(ring)->ActiveSelf()) << "no part done: hidden as soon as the robot moves";
  EXPECT_EQ(ring.PartProgress(), 0);
  Hold(ring, true, 5);
  EXPECT_EQ(ring.CompletedParts(), 2);
  EXPECT_EQ(parts, 2);
  EXPECT_NEAR(Fill(ring), 0.5f + 0.125f, 0.01f) << "two parts and half the third";
  Hold(ring, false, 1);
  EXPECT_TRUE(Loader(ring)->ActiveSelf()) << "a half-defused bomb keeps its ring";
  EXPECT_EQ(ring.PartProgress(), 0) << "the third part's second is lost";
  EXPECT_NEAR(Fill(ring), 0.5f, 1e-5f);
  Hold(ring, true, 3.9f);
  EXPECT_FALSE(ring.Complete());
  Hold(ring, true, 0.2f);
  EXPECT_TRUE(ring.Complete());
  // Finishing the third part raises OnDefusePart, but the fourth raises OnDefuseBomb alone, which
  // is why this count stops at 3.
  EXPECT_EQ(parts, 3);
  EXPECT_EQ(bombs, 1);
  Hold(ring, true, 1);
  EXPECT_EQ(bombs, 1) << "once";
  Hold(ring, false, 0.1f);
  EXPECT_FALSE(Loader(ring)->ActiveSelf()) << "a defused bomb's ring goes when the interaction ends";
}

// A full plate stays active while it drains, and standing on it does not stop the drain. An
// unfinished fill, by contrast, is dropped in the first frame without interaction.
TEST_F(WorldRingsTest, APlateFillsWhileStoodOnThenDrainsByItselfAndFillsAgain) {
  auto& ring = static_cast<planetbot::WorldPlateUI&>(ui->SpawnPlateUI());
  ring.SetSecondsToActivate(1);
  ring.SetSecondsToDeactivate(2);
  Frame();
  Hold(ring, true, 0.5f);
  EXPECT_NEAR(ring.Progress(), 0.5f, 0.02f);
  EXPECT_TRUE(Loader(ring)->ActiveSelf());
  Hold(ring, false, 1.0f / 60);
  EXPECT_EQ(ring.Progress(), 0) << "stepping off empties it at once";
  EXPECT_FALSE(Loader(ring)->ActiveSelf());
  Hold(ring, true, 1.05f);
  EXPECT_TRUE(ring.Active());
  Hold(ring, true, 1);  // staying on: it drains anyway
  // The 63 frames above fill the plate in about 60 and drain it for about 3, so this second of a 2
  // s drain leaves roughly 0.475, inside the tolerance.
  EXPECT_NEAR(ring.Progress(), 0.5f, 0.03f);
  EXPECT_NEAR(Fill(ring), ring.Progress(), 1e-5f);
  // About 0.95 s of drain remain here. The cap of 120 frames ends the loop should the plate stay
  // active.
  int frames = 0;
  while (ring.Active() && frames++ < 120) Hold(ring, true, 1.0f / 60);
  EXPECT_NEAR(frames / 60.0f, 0.95f, 0.05f) << "drained over the 2 s";
  EXPECT_FALSE(Loader(ring)->ActiveSelf());
  Hold(ring, true, 0.5f);
  EXPECT_NEAR(ring.Progress(), 0.5f, 0.05f) << "a new fill from 0";
}

TEST_F(WorldRingsTest, ChestAndWorkbenchRingsFillIn0_8SecondsAndEmptyWhenLeft) {
  struct Case {
    const char* Name;
    // The calls are reached through two different interfaces, so each case wraps its own; a cast
    // to the wrong one throws std::bad_cast.
    std::function<pb::Component&()> Spawn;
    std::function<void(pb::Component&, bool)> Interact;
    std::function<bool(pb::Component&)> Complete;
  };
  const std::vector<Case> cases = {
      {"chest", [this]() -> pb::Component& { return ui->SpawnChestUI(); },
       [](pb::Component& c, bool on) { dynamic_cast<planetbot::ChestRing&>(c).SetInteracting(on); },
       [](pb::Component& c) { return dynamic_cast<planetbot::ChestRing&>(c).Complete(); }},
      {"workbench", [this]() -> pb::Component& { return ui->SpawnWorkbenchUI(); },
       [](pb::Component& c, bool on) { dynamic_cast<planetbot::WorkbenchRing&>(c).SetInteracting(on); },
       [](pb::Component& c) { return dynamic_cast<planetbot::WorkbenchRing&>(c).Complete(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    pb::Component& ring = c.Spawn();
    Frame();
    auto hold = [&](bool on, float seconds) {
      for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
        c.Interact(ring, on);
        Frame();
      }
    };
    hold(true, 0.7f);
    EXPECT_FALSE(c.Complete(ring));
    EXPECT_NEAR(Fill(ring), 0.875f, 0.03f);
    hold(false, 0.1f);
    EXPECT_FALSE(Loader(ring)->ActiveSelf());
    hold(true, 0.7f);
    EXPECT_FALSE(c.Complete(ring)) << "stepping away at 0.7 s emptied it";
    // Seven more frames make 49 in a row; 0.8 s is 48. Had the first 0.7 s been kept, the check
    // above would already have found the ring complete.
    hold(true, 0.12f);
    EXPECT_TRUE(c.Complete(ring)) << "complete after 0.8 s";
  }
}

TEST_F(WorldRingsTest, TheLockedLabelShakesOncePerApproachAndFadesOut) {
  auto& ring = static_cast<planetbot::WorldWorkbenchUI&>(ui->SpawnWorkbenchUI());
  Frame();
  auto* label = ring.GetGameObject().Find("Locked");
  auto* group = label->GetComponent<pb::CanvasGroup>();
  auto* rect = ring.GetGameObject().Find("Locked/Label")->GetComponent<pb::RectTransform>();
  EXPECT_EQ(ring.GetGameObject().Find("Locked/Label/Text")->GetComponent<pb::CanvasText>()->Text,
            "Workbench unlocks<br>at stage 1");
  EXPECT_FALSE(label->ActiveSelf());
  // Calling ShowLocked in every frame must not restart the shake: a second one would push the
  // swing count past 2. The extremes and the count are local, so each approach is measured afresh.
  auto approach = [&] {
    float left = 0, right = 0;
    int swings = 0;
    float lastSign = 0;
    for (int i = 0; i < 60; ++i) {  // one second of ShowLocked every frame
      ring.ShowLocked();
      Frame();
      float x = rect->AnchoredPosition.x;
      left = std::min(left, x);
      right = std::max(right, x);
      // Offsets within 0.05 of the centre count as neither side, and lastSign survives the
      // crossing, so a swing is counted once, when the label reaches a new side.
      float sign = x > 0.05f ? 1.0f : x < -0.05f ? -1.0f : 0.0f;
      if (sign != 0 && sign != lastSign) {
        ++swings;
        lastSign = sign;
      }
    }
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_NEAR(group->Alpha, 1, 1e-5f);
    EXPECT_LT(left, -0.3f);
    EXPECT_GT(right, 0.3f);
    EXPECT_EQ(swings, 2) << "left, right, back: once";
    EXPECT_NEAR(rect->AnchoredPosition.x, 0, 1e-4f);
  };
  approach();
  ring.HideLocked();
  Seconds(0.1f);
  EXPECT_TRUE(label->ActiveSelf()) << "still fading";
  Seconds(0.1f);
  EXPECT_FALSE(label->ActiveSelf());
  EXPECT_NEAR(group->Alpha, 0, 1e-5f);
  approach();  // the next approach pops it in again
}

TEST_F(WorldRingsTest, DurationsOfZeroOrLessAreRefused) {
  auto& bomb = ui->SpawnBombUI();
  auto& plate = ui->SpawnPlateUI();
  // NaN compares false with everything, so a plain test for zero or less would let it through; it
  // has to be refused explicitly.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float seconds : {0.0f, -1.0f, nan}) {
    SCOPED_TRACE(seconds);
    EXPECT_THROW(bomb.SetDefuseDuration(seconds), pb::ArgumentError);
    EXPECT_THROW(plate.SetSecondsToActivate(seconds), pb::ArgumentError);
    EXPECT_THROW(plate.SetSecondsToDeactivate(seconds), pb::ArgumentError);
  }
  bomb.SetDefuseDuration(0.5f);
  plate.SetSecondsToActivate(0.25f);
  plate.SetSecondsToDeactivate(0.25f);
}

}  // namespace
}  // namespace hudtest
