#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/commands/Command.h"
#include "backend/sync/GamesServiceAuthResult.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/KeptAliveInstance.h"
#include "platform/core/Reflection.h"
#include "platform/core/Task.h"
#include "rules/profile/BatchCommandDTO.h"
#include "rules/profile/PlayerDataDTO.h"

namespace planetbot {

/// Keeps the cached profile in step with the cloud: starts the backend services, signs the
/// player in, sends every pending command in one "ProcessBatch" call and installs the answer.
/// With nothing to send it still fetches the profile at start and once per refresh interval.
///
/// A failed batch leaves the queue and the cache exactly as they were and stops the loop in
/// `Failed` until `Retry`. Only a decoded profile counts as success: an answer that cannot be
/// read is a failed batch, so no command is dropped for it and nothing partial is installed.
///
/// A component of the splash scene that survives every scene change; one per process.
class PlayerCommandBatch : public pb::Component, public pb::KeptAliveInstance<PlayerCommandBatch> {
 public:
  // `Instance()`: the synchroniser, or null in a process that did not pass through the splash scene.

  std::string CloudModuleName = "planetbot";  ///< the cloud module that holds "ProcessBatch"

  /// A batch has succeeded at least once.
  bool Initialized() const { return _initialized; }
  /// The last batch failed and no retry was asked for yet.
  bool Failed() const { return _failed; }
  /// A retry was asked for and no batch has succeeded since.
  bool Retrying() const { return _retrying; }
  /// No command is pending.
  bool Empty() const;

  /// After a failure, sends the whole queue again on the next frame; otherwise nothing.
  void Retry();
  /// Makes the next frame send a batch (empty when nothing is queued) for a fresh profile.
  void ExpireRefreshTimer();

  /// Starts the services, signs in and sends `commands`, without client or command ids;
  /// completes with the returned profile, or with null on any failure (never with an error).
  pb::Task<std::shared_ptr<PlayerDataDTO>> Process(std::vector<BatchCommandDTO> commands);
  pb::Task<bool> InitCloudServices();
  pb::Task<bool> SignIn();
  pb::Task<bool> SignInAnonymously();
  pb::Task<GamesServiceAuthResult> AuthenticateWithGamesService();
  pb::Task<bool> SignInWithGamesService(std::string authCode);

  /// "development" inside the editor, "production" otherwise.
  static std::string GetEnvironmentName();
  /// Logs the sign-in service's events.
  void RegisterAuthCallbacks();

  static void Describe(pb::Fields<PlayerCommandBatch>& f) {
    f.Field("RefreshIntervalHours", &PlayerCommandBatch::_refreshIntervalHours)
        .Field("CloudModuleName", &PlayerCommandBatch::CloudModuleName);
    f.Method("Retry", &PlayerCommandBatch::Retry);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr const char* _prodEnvironmentName = "production";
  static constexpr const char* _devEnvironmentName = "development";
  static constexpr const char* _processBatchFunction = "ProcessBatch";

  pb::StepList BatchLoop();
  pb::StepList ProcessSteps(nlohmann::json arguments, std::shared_ptr<PlayerDataDTO>& profile);
  pb::StepList InitCloudServicesSteps(bool& ok);
  pb::StepList SignInSteps(bool& ok);
  pb::StepList SignInAnonymouslySteps(bool& ok);
  pb::StepList AuthenticateWithGamesServiceSteps(GamesServiceAuthResult& result);
  pb::StepList SignInWithGamesServiceSteps(std::string authCode, bool& ok);
  void Install(const std::shared_ptr<PlayerDataDTO>& profile, int sent);
  /// The call's arguments for the queue's commands: its client id and each command's id.
  static nlohmann::json BatchArguments(const std::string& clientId, const std::vector<Command>& commands);

  template <class T>
  pb::Task<T> RunAsTask(std::function<pb::StepList(T&)> steps);

  int _refreshIntervalHours = 1;  ///< hours between refreshes while nothing is queued, > 0
  SimpleTimerRef _refreshTimer;
  bool _initialized = false;
  bool _failed = false;
  bool _retrying = false;
  pb::Subscription _signedInListener;
  pb::Subscription _expiredListener;
  pb::Subscription _signInFailedListener;
};

}  // namespace planetbot
