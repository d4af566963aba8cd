#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "platform/services/CloudFunctionService.h"
#include "platform/services/CloudServices.h"
#include "platform/services/GamesService.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/PlayerAuthentication.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedCloudServices.h"
#include "platform/services/ScriptedGamesService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"

namespace menutest {

/// A screen's fixture with the synchroniser's services scripted: a cloud function the test
/// answers by hand, sign-in and reachability that succeed, and a games service the player
/// declined. `UntilCalls` steps frames until the cloud has been called so many times.
template <class Base>
class ScriptedCloud : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    auto games = std::make_shared<pb::ScriptedGamesService>();
    games->Status = pb::GamesServiceStatus::Canceled;
    pb::CloudServices::Set(std::make_shared<pb::ScriptedCloudServices>());
    pb::PlayerAuthentication::Set(std::make_shared<pb::ScriptedPlayerAuthentication>());
    pb::GamesService::Set(games);
    pb::CloudFunctions::Set(cloud);
    pb::NetworkReachability::Set(std::make_shared<pb::ScriptedNetworkReachability>());
  }
  void TearDown() override {
    Base::TearDown();
    pb::CloudServices::Set(nullptr);
    pb::PlayerAuthentication::Set(nullptr);
    pb::GamesService::Set(nullptr);
    pb::CloudFunctions::Set(nullptr);
    pb::NetworkReachability::Set(nullptr);
  }
  /// Frames until the cloud has been called `count` times (at most 10 s).
  void UntilCalls(std::size_t count) {
    for (int i = 0; i < 600 && cloud->Calls().size() < count; ++i) this->Frame();
    ASSERT_EQ(cloud->Calls().size(), count);
  }
  std::shared_ptr<pb::ScriptedCloudFunctionService> cloud =
      std::make_shared<pb::ScriptedCloudFunctionService>();
};

}  // namespace menutest
