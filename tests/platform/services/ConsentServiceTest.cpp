/*
 * Checks the consent, tracking and social services by scripting their answers and reading the
 * tasks they return. The info update is still pending when the call returns, and one engine frame
 * settles it, so the tests step a frame before they read a result or a fault. Failures are set up
 * on the service as a code and message before the request is made. The last two tests need no
 * frames and therefore run without the engine fixture.
 */
#include "StandInServicesFixture.h"
#include "platform/services/ConsentService.h"
#include "platform/services/SocialService.h"
#include "platform/services/TrackingPrompt.h"

namespace servicetest {
namespace {

using namespace pb;

TEST_F(StandInTest, ConsentIsNotRequiredAndTrackingIsAuthorised) {
  ConsentService consent;
  auto update = consent.RequestInfoUpdate(ConsentRequest{{"device-1", "device-2"}});
  EXPECT_FALSE(update.IsDone());
  Frame();
  ASSERT_TRUE(update.IsDone());
  EXPECT_FALSE(update.IsFaulted());
  EXPECT_FALSE(consent.IsConsentRequired());
  auto form = consent.LoadAndShowFormIfRequired();
  EXPECT_TRUE(form.IsDone());  // nothing to show
  EXPECT_EQ(consent.FormsShown(), 0);

  TrackingPrompt tracking;
  auto answer = tracking.RequestAuthorization();
  Frame();
  ASSERT_TRUE(answer.IsDone());
  EXPECT_TRUE(answer.Result());
}

TEST_F(StandInTest, ConsentFailuresCarryTheirCodeAndMessage) {
  ConsentService consent;
  // The pair comes back through the task as a TaskError: 3 as its Kind and the text as its what().
  consent.FailInfoUpdate = std::make_pair(3, std::string("Network error."));
  auto update = consent.RequestInfoUpdate({});
  Frame();
  ASSERT_TRUE(update.IsFaulted());
  try {
    update.Result();
    FAIL();
  } catch (const TaskError& e) {
    EXPECT_EQ(e.Kind(), 3);
    EXPECT_STREQ(e.what(), "Network error.");
  }
  // With the update failure cleared and consent required, the same service now gets as far as the
  // form.
  consent.FailInfoUpdate.reset();
  consent.ConsentRequired = true;
  consent.FailForm = std::make_pair(7, std::string("Form unavailable."));
  consent.RequestInfoUpdate({});
  Frame();
  EXPECT_TRUE(consent.IsConsentRequired());
  auto form = consent.LoadAndShowFormIfRequired();
  Frame();
  EXPECT_TRUE(form.IsFaulted());
  // A form that fails still counts, so FormsShown is 1 although the task faulted.
  EXPECT_EQ(consent.FormsShown(), 1);
}

TEST(ConsentRequestTest, TestDevicesGoOnlyWithDebugBuilds) {
  auto request = ConsentRequest::ForThisBuild({"device-1", "device-2"});
#ifdef NDEBUG
  // The expected list follows NDEBUG as this test is compiled: with it no ids are sent, without it
  // both are.
  EXPECT_TRUE(request.TestDeviceIds.empty());
#else
  EXPECT_EQ(request.TestDeviceIds.size(), 2u);
#endif
}

TEST(SocialServiceTest, InitialisesOnce) {
  SocialService social;
  EXPECT_FALSE(social.IsInitialized());
  social.Initialize();
  social.Initialize();
  EXPECT_TRUE(social.IsInitialized());
}

}  // namespace
}  // namespace servicetest
