/*
 * Plays a list of feedback effects, a sound, particles and a vibration, and checks what reached
 * the audio record, the particle system and the vibration record. It also covers the switch that
 * silences vibrations and effects whose parts are not set.
 */
#include <gmock/gmock.h>

#include "PresentationFixture.h"
#include "platform/presentation/AudioSystem.h"
#include "platform/presentation/FeedbackEffectPlayer.h"
#include "platform/presentation/HapticPatternPlayer.h"
#include "platform/presentation/Haptics.h"
#include "platform/presentation/Vibration.h"

using namespace presentationtest;
using ::testing::ElementsAre;

namespace {

// The audio source sits on the parent and the player on the child, so the sound has to find its
// source up the hierarchy.
struct FeedbackEffectPlayerTest : PresentationTest {
  pb::FeedbackEffectPlayer* player = nullptr;
  pb::ParticleSystem* sparks = nullptr;
  void SetUp() override {
    PresentationTest::SetUp();
    // The vibration record and the haptics switch are static and outlive the engine, so they are
    // put in a known state before anything plays.
    pb::Vibration::ClearPlayed();
    pb::Haptics::SetEnabled(true);
    auto* root = Make("feedbacks");
    root->AddComponent<pb::AudioSource>();
    auto* child = engine->CreateGameObject("hit", root);
    sparks = child->AddComponent<pb::ParticleSystem>();
    player = child->AddComponent<pb::FeedbackEffectPlayer>();
    auto clip = std::make_shared<pb::AudioClip>(pb::AudioClip{"hit", 0.3f});
    // The particles are named by a pointer and the vibration by a string; parts that a kind does
    // not use stay empty. The sound's 0.5 is the volume expected in the record.
    player->Effects = {{pb::FeedbackEffectKind::Sound, clip, 0.5f, {}, {}, ""},
                       {pb::FeedbackEffectKind::Particles, nullptr, 1, {}, sparks, ""},
                       {pb::FeedbackEffectKind::Vibration, nullptr, 1, {}, {}, "Heavy"}};
  }
  void TearDown() override {
    // One test turns the switch off, and tests outside this fixture should not inherit that.
    pb::Haptics::SetEnabled(true);
    PresentationTest::TearDown();
  }
};

TEST_F(FeedbackEffectPlayerTest, PlaysItsSoundOnTheNearestSourceItsParticlesAndItsVibration) {
  player->PlayFeedbacks();
  auto& played = pb::AudioSystem::Current().Played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].Source, "feedbacks");
  EXPECT_FLOAT_EQ(played[0].Volume, 0.5f);
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_THAT(pb::Vibration::Played(), ElementsAre("Heavy"));
}

// The switch is read when the feedback plays and holds back the vibration step alone.
TEST_F(FeedbackEffectPlayerTest, VibrationsObeyTheHapticsSwitchAndTheRestStillPlays) {
  pb::Haptics::SetEnabled(false);
  player->PlayFeedbacks();
  EXPECT_TRUE(pb::Vibration::Played().empty());
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(pb::AudioSystem::Current().Played().size(), 1u);
}

TEST_F(FeedbackEffectPlayerTest, StepsWithMissingPartsAreSkipped) {
  // The player sits on the same object as the sparks and goes with them, so it is replaced before
  // it is used again.
  sparks->GetGameObject().Destroy();
  Run(0.1f);
  player = Make("bare")->AddComponent<pb::FeedbackEffectPlayer>();
  player->Effects = {{pb::FeedbackEffectKind::Sound, nullptr, 1, {}, {}, ""},
                     {pb::FeedbackEffectKind::Particles, nullptr, 1, {}, {}, ""}};
  player->PlayFeedbacks();
  // The call still counts as one play, though none of its steps had anything to do.
  EXPECT_EQ(player->PlayCount(), 1);
  EXPECT_TRUE(pb::AudioSystem::Current().Played().empty());
}

// Needs no engine, since both calls are static. Create refuses even a valid pattern object where
// the device has no support.
TEST(HapticPatternPlayerTest, NoPatternEngineHere) {
  EXPECT_FALSE(pb::HapticPatternPlayer::DeviceSupported());
  EXPECT_THROW(pb::HapticPatternPlayer::Create(std::make_shared<pb::HapticPattern>()),
               pb::InvalidOperationError);
}

}  // namespace
