/*
 * Checks how pressure plates fill, drain and switch off, and how a section clears once its plates
 * are on together. The fixture builds two plates in one section and writes the plate and section
 * events into a single string, so a test can compare both which events came and in what order. The
 * robot stays far from the plates, and the tests call the trigger methods themselves and then step
 * time. The section must be activated before its plates can clear it, which SetUp does.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "hud/WorldSpaceUI.h"
#include "level/Plate.h"
#include "platform/physics/CharacterController.h"

namespace leveltest {
namespace {

using planetbot::Gameplay;
using planetbot::MoveStick;
using planetbot::Plate;
using planetbot::Section;

/// A plate section (two plates, 1 s to turn on, 2 s to drain) and the robot's collider.
class PlateTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Build(pb::Json::parse(R"([
      { "id": "markers", "name": "Markers", "components": [ { "type": "WorldSpaceUI" } ] },
      { "id": "section", "name": "Plates", "components": [ { "type": "Section", "fields": {
          "Plates": ["a", "b"] } } ], "children": [
        { "id": "a", "name": "PlateA", "position": [-3, 0, 5], "components": [
            { "type": "BoxCollider", "fields": { "Size": [2, 1, 2], "IsTrigger": true } },
            { "type": "Plate", "fields": { "SecondsToActivate": 1, "SecondsToDeactivate": 2,
                                           "ModelOn": "aon", "ModelOff": "aoff" } } ],
          "children": [ { "id": "aon", "name": "On" }, { "id": "aoff", "name": "Off" } ] },
        { "id": "b", "name": "PlateB", "position": [3, 0, 5], "components": [
            { "type": "BoxCollider", "fields": { "Size": [2, 1, 2], "IsTrigger": true } },
            { "type": "Plate", "fields": { "SecondsToActivate": 1, "SecondsToDeactivate": 2 } } ] } ] },
      { "id": "robot", "name": "Robot", "tag": "Player", "position": [0, 0, -20], "components": [
          { "type": "CharacterController", "fields": { "Center": [0, 1, 0] } } ] } ])"));
    Frame();
    section = scene->FindObject("Plates")->GetComponent<Section>();
    a = scene->FindObject("PlateA")->GetComponent<Plate>();
    b = scene->FindObject("PlateB")->GetComponent<Plate>();
    robot = scene->FindObject("Robot")->GetComponent<pb::CharacterController>();
    // Done before the subscriptions below, so nothing raised by the activation itself reaches the
    // log.
    section->Activate();
    // In the log "+" marks a plate turning on, "-" one that has drained, and "off" one switched
    // off for good. The trailing space keeps entries apart, so expected strings need it too.
    _subs.push_back(Plate::OnActivate.Subscribe([this](Plate& p) { log += p.GetName() + "+ "; }));
    _subs.push_back(Plate::OnDeactivate.Subscribe([this](Plate& p) { log += p.GetName() + "- "; }));
    _subs.push_back(Plate::OnSwitchOff.Subscribe([this](Plate& p) { log += p.GetName() + "off "; }));
    _subs.push_back(Section::OnSectionClear.Subscribe([this](Section&) { log += "clear "; }));
  }

  Section* section = nullptr;
  Plate* a = nullptr;
  Plate* b = nullptr;
  pb::CharacterController* robot = nullptr;
  std::string log;

 private:
  // Declared after the log, so the subscriptions are destroyed before the string their handlers
  // append to.
  std::vector<pb::Subscription> _subs;
};

// Filling takes 1 s, so 0.5 s gives half and 1.1 s turns the plate on. Draining takes 2 s, so 1 s
// after the exit it is half empty but still on, and it turns off only when empty, by 2.1 s.
TEST_F(PlateTest, StandingStillFillsThePlateAndItDrainsOffAgain) {
  a->OnTriggerEnter(*robot);
  Seconds(0.5f);
  EXPECT_NEAR(a->Progress(), 0.5f, 0.05f);
  EXPECT_FALSE(a->Active());
  Seconds(0.6f);
  EXPECT_TRUE(a->Active());
  EXPECT_EQ(log, "PlateA+ ");
  // Only plate A has models, so these names are unique in the scene.
  EXPECT_TRUE(scene->FindObject("On")->ActiveSelf());
  EXPECT_FALSE(scene->FindObject("Off")->ActiveSelf());
  a->OnTriggerExit(*robot);
  Seconds(1);
  EXPECT_NEAR(a->Progress(), 0.5f, 0.05f);
  EXPECT_TRUE(a->Active());
  Seconds(1.1f);
  EXPECT_FALSE(a->Active());
  EXPECT_EQ(log, "PlateA+ PlateA- ");
  EXPECT_FALSE(scene->FindObject("On")->ActiveSelf());
  EXPECT_FALSE(section->IsClear());
}

// The 0.8 s gathered before the move must be lost completely. If it were kept, the next 0.8 s
// would make 1.6 s and turn the plate on; instead it takes 1.1 s counted from the release.
TEST_F(PlateTest, MovingOnThePlateRestartsTheFill) {
  a->OnTriggerEnter(*robot);
  Seconds(0.8f);
  MoveStick::Set(pb::Vector3(0, 0, 1));
  Frames(2);
  EXPECT_FLOAT_EQ(a->Progress(), 0);
  MoveStick::Release();
  Seconds(0.8f);
  EXPECT_FALSE(a->Active());
  Seconds(0.3f);
  EXPECT_TRUE(a->Active());
}

TEST_F(PlateTest, GameStartShowsTheOffModel) {
  Gameplay::OnGameStart.Raise();
  EXPECT_FALSE(scene->FindObject("On")->ActiveSelf());
  EXPECT_TRUE(scene->FindObject("Off")->ActiveSelf());
}

// Plate A drains for 1.1 of its 2 s while B fills, so it is still on at about 0.45 when B turns
// on. That overlap is what completes the pair; a wait of more than 2 s would lose it.
TEST_F(PlateTest, BothPlatesOnTogetherSwitchOffForGoodAndClearTheSection) {
  a->OnTriggerEnter(*robot);
  Seconds(1.1f);
  a->OnTriggerExit(*robot);
  b->OnTriggerEnter(*robot);
  Seconds(1.1f);
  // The section hears B turn on before this test does and switches both off inside that raise.
  EXPECT_EQ(log, "PlateA+ PlateAoff PlateBoff clear PlateB+ ");
  EXPECT_TRUE(a->Off());
  EXPECT_TRUE(b->Off());
  EXPECT_TRUE(section->PlatesComplete());
  EXPECT_TRUE(section->IsClear());
  // Switched off for good: nothing drains, the rings are gone.
  Seconds(3);
  // Activated() still records that the plate was turned on, while Active() is false because it has
  // been switched off.
  EXPECT_TRUE(a->Activated());
  EXPECT_FALSE(a->Active());
  EXPECT_EQ(log, "PlateA+ PlateAoff PlateBoff clear PlateB+ ");
}

TEST_F(PlateTest, APlateOfAnotherSectionDoesNotCount) {
  // Every section hears every plate; a cleared section without plates of its own must not
  // take this section's plates for its own and announce itself clear again.
  Build(pb::Json::parse(R"([ { "name": "Arena", "components": [ { "type": "Section" } ] } ])"));
  Frame();
  auto* arena = scene->FindObject("Arena")->GetComponent<Section>();
  arena->Activate();
  // Without plates or enemies the arena is clear on activation. This happens before the
  // subscription below, so any later entry for it would be a repeat.
  ASSERT_TRUE(arena->IsClear());
  std::vector<std::string> cleared;
  pb::Subscription clears =
      Section::OnSectionClear.Subscribe([&](Section& s) { cleared.push_back(s.GetGameObject().GetName()); });

  a->OnTriggerEnter(*robot);
  Seconds(1.1f);
  // The message is evaluated only when the check fails, and then the list has an entry, so front()
  // is not called on an empty vector.
  EXPECT_TRUE(cleared.empty()) << "plate A alone cleared " << cleared.front();
  a->OnTriggerExit(*robot);
  b->OnTriggerEnter(*robot);
  Seconds(1.1f);
  EXPECT_EQ(cleared, std::vector<std::string>{"Plates"});
}

TEST_F(PlateTest, DestroyingAPlateTakesItsRingAlong) {
  auto* markers = scene->FindObject("Markers");
  // One ring for each of the two plates, both children of the Markers object and not of their
  // plates, so destroying a plate does not remove its ring through the hierarchy.
  ASSERT_EQ(markers->ChildCount(), 2);
  pb::Object::Destroy(&a->GetGameObject());
  Frames(2);
  EXPECT_EQ(markers->ChildCount(), 1);
}

}  // namespace
}  // namespace leveltest
