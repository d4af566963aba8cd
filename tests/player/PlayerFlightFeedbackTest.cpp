/*
 * Drives a looping AudioSource through the jetpack's static events and checks that a take-off
 * starts the clip from zero and that either ending event stops it. The content root is
 * process-wide state, so it points at the source tree's content while the clip is loaded and is
 * put back once the engine's scope has closed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/AudioSource.h"
#include "player/PlayerFlightFeedback.h"
#include "player/PlayerFlyState.h"

namespace playertest {
namespace {

TEST(PlayerFlightFeedbackTest, TheJetpackLoopPlaysFromEachTakeOffUntilTheJetpackStopsOrLands) {
  const std::filesystem::path savedRoot = pb::Content::Root();
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  {
    pb::Engine engine;
    auto* object = engine.CreateGameObject("JetpackLoop");
    auto* source = object->AddComponent<pb::AudioSource>();
    source->Clip = pb::Assets::Load<pb::AudioClip>("Audio/Player/JetpackLoop");
    source->Loop = true;
    object->AddComponent<planetbot::PlayerFlightFeedback>();
    engine.StepFrames(1);
    for (pb::Event<>* end :
         {&planetbot::PlayerFlyState::OnJetpackStop, &planetbot::PlayerFlyState::OnJetpackLand}) {
      planetbot::PlayerFlyState::OnJetpackTakeOff.Raise();
      engine.StepSeconds(0.5f);
      EXPECT_TRUE(source->IsPlaying());
      // Raised half a second into the loop, so Time() would read about 0.5 if a second take-off
      // left the running playback alone.
      planetbot::PlayerFlyState::OnJetpackTakeOff.Raise();
      EXPECT_FLOAT_EQ(source->Time(), 0) << "each take-off starts the loop from its start";
      end->Raise();
      EXPECT_FALSE(source->IsPlaying());
    }
    object->SetActive(false);
    planetbot::PlayerFlyState::OnJetpackTakeOff.Raise();
    EXPECT_FALSE(source->IsPlaying()) << "a disabled feedback hears nothing";
  }
  pb::Content::SetRoot(savedRoot);
}

}  // namespace
}  // namespace playertest
