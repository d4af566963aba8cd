#include <gtest/gtest.h>

#include "platform/services/GamesService.h"
#include "platform/services/HeadlessCloudServices.h"
#include "platform/services/ScriptedCloudServices.h"

namespace pb {
namespace {

TEST(HeadlessCloudServicesTest, StartsInANamedEnvironment) {
  HeadlessCloudServices services;
  EXPECT_EQ(services.State(), CloudServicesState::Uninitialized);
  // An empty environment name faults and leaves the state as it was, so a proper start can still
  // follow.
  EXPECT_TRUE(services.InitializeAsync("").IsFaulted());
  EXPECT_EQ(services.State(), CloudServicesState::Uninitialized);
  Task<void> task = services.InitializeAsync("production");
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_EQ(services.State(), CloudServicesState::Initialized);
  EXPECT_EQ(services.EnvironmentName(), "production");
}

TEST(ScriptedCloudServicesTest, HoldsAndFailsWhenTold) {
  ScriptedCloudServices services;
  services.HoldNext();
  Task<void> held = services.InitializeAsync("production");
  EXPECT_FALSE(held.IsDone());
  EXPECT_EQ(services.State(), CloudServicesState::Initializing);
  services.CompletePending("down");
  EXPECT_TRUE(held.IsFaulted());
  // The failure is used up by one call, so the second attempt below succeeds.
  services.FailNext("down");
  EXPECT_TRUE(services.InitializeAsync("production").IsFaulted());
  EXPECT_FALSE(services.InitializeAsync("production").IsFaulted());
  EXPECT_EQ(services.State(), CloudServicesState::Initialized);
}

TEST(NoGamesServiceTest, EveryLoginReportsItselfCancelled) {
  NoGamesService games;
  games.Activate();
  Task<GamesServiceStatus> login = games.Authenticate();
  ASSERT_TRUE(login.IsDone());
  // A cancelled login is an ordinary result and not a fault, unlike the server access below.
  EXPECT_EQ(login.Result(), GamesServiceStatus::Canceled);
  EXPECT_TRUE(games.RequestServerSideAccess(true).IsFaulted());
}

}  // namespace
}  // namespace pb
