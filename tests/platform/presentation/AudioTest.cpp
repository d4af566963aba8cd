/*
 * Plays a clip of one second through a single source and checks its state, its loudness and the
 * audio system's record of what was played. Time is moved with Run, so expected positions follow
 * from the seconds run since Play.
 */
#include <gmock/gmock.h>

#include "PresentationFixture.h"
#include "platform/presentation/AudioMixer.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/AudioSystem.h"

using namespace presentationtest;

namespace {

struct AudioTest : PresentationTest {
  pb::AudioSource* source = nullptr;
  std::shared_ptr<pb::AudioClip> clip = std::make_shared<pb::AudioClip>(pb::AudioClip{"tap", 1.0f});
  void SetUp() override {
    PresentationTest::SetUp();
    source = Make("speaker")->AddComponent<pb::AudioSource>();
  }
};

TEST_F(AudioTest, AClipPlaysForItsLengthOnRealTime) {
  source->Clip = clip;
  // With game time stopped, only real time can bring the clip to its end between 0.9 s and 1.1 s.
  engine->SetTimeScale(0);
  source->Play();
  Run(0.9f);
  EXPECT_TRUE(source->IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStopped) {
  source->Clip = clip;
  source->Loop = true;
  source->Play();
  Run(3.5f);
  EXPECT_TRUE(source->IsPlaying());
  // 3.5 s into a loop of 1 s is three full passes and half of the fourth.
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndAreRecorded) {
  source->Volume = 0.5f;
  source->PlayOneShot(clip, 0.8f);
  Run(0.5f);
  source->PlayOneShot(clip);
  EXPECT_EQ(source->ActiveOneShots(), 2);
  // 1.1 s after the first shot it is over, while the second is 0.6 s in.
  Run(0.6f);
  EXPECT_EQ(source->ActiveOneShots(), 1);
  auto& played = pb::AudioSystem::Current().Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_TRUE(played[0].OneShot);
  // The shot's own scale multiplies the source's volume: 0.5 * 0.8 = 0.4. Without a scale the
  // source's 0.5 stands.
  EXPECT_FLOAT_EQ(played[0].Volume, 0.4f);
  EXPECT_FLOAT_EQ(played[1].Volume, 0.5f);
  EXPECT_EQ(played[1].Source, "speaker");
}

TEST_F(AudioTest, PauseHoldsEverySoundWhereItIs) {
  source->Clip = clip;
  source->Play();
  Run(0.5f);
  pb::AudioSystem::Current().SetPaused(true);
  Run(5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
  pb::AudioSystem::Current().SetPaused(false);
  // The five paused seconds do not count: 0.5 s before and 0.6 s after make 1.1 s, just past the
  // end.
  Run(0.6f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoudnessGoesThroughTheMixersExposedParameter) {
  source->OutputParameter = "TestSfxVolume";
  pb::AudioMixer::Main().SetFloat("TestSfxVolume", -20);
  // The parameter is in decibels: -20 dB is a factor of 10^(-20/20) = 0.1, and 0 dB is 1.
  EXPECT_NEAR(source->EffectiveVolume(), 0.1f, 1e-4f);
  pb::AudioMixer::Main().SetFloat("TestSfxVolume", 0);
  EXPECT_NEAR(source->EffectiveVolume(), 1, 1e-4f);
  source->Mute = true;
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
}

TEST_F(AudioTest, ADisabledSourceFallsSilentAndCannotPlay) {
  source->Clip = clip;
  source->Play();
  source->PlayOneShot(clip);
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->ActiveOneShots(), 0);
  source->Play();
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->IsPlaying());
  // The record keeps the Play and the one-shot from before the source was disabled; the two
  // refused calls add nothing.
  EXPECT_EQ(pb::AudioSystem::Current().Played().size(), 2u);
}

}  // namespace
