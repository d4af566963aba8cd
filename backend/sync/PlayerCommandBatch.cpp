/*
 * Runs an endless coroutine that turns the pending commands into one cloud call and feeds the
 * answer back into the cached profile. A pass snapshots the queue, runs service start, sign-in and
 * the call in that order, and drops the sent commands once a profile has been decoded. The step
 * methods are coroutines that report through a reference owned by their caller, so the loop chains
 * them directly, while the public methods wrap the same steps in tasks. The flags for failure,
 * retry and first success decide whether the loop idles or sends, and outside components steer it
 * through them.
 */
#include "backend/sync/PlayerCommandBatch.h"

#include <nlohmann/json.hpp>

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/CloudFunctionService.h"
#include "platform/services/CloudServices.h"
#include "platform/services/GamesService.h"
#include "platform/services/PlayerAuthentication.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerCommandBatch);

void PlayerCommandBatch::Awake() {
  // A second splash pass must not start a second loop: two loops would send the same
  // commands twice and race over the cache.
  ClaimInstance();
}

void PlayerCommandBatch::Start() {
  if (!Duplicate()) StartCoroutine(BatchLoop());
}

void PlayerCommandBatch::OnDestroy() {
  ReleaseInstance();
}

bool PlayerCommandBatch::Empty() const {
  return PlayerCommandStack::Instance().Empty();
}

void PlayerCommandBatch::Retry() {
  // Without this guard a call during a healthy run would set `_retrying`, and it would stay set
  // until the next successful batch.
  if (!_failed) return;
  _failed = false;
  _retrying = true;
}

void PlayerCommandBatch::ExpireRefreshTimer() {
  // A failed batch still holds the loop, because `BatchLoop` tests `_failed` before it looks at
  // this timer.
  _refreshTimer = SimpleTimer::CreateExpiredTimer();
}

std::string PlayerCommandBatch::GetEnvironmentName() {
  return pb::Application::IsEditor() ? _devEnvironmentName : _prodEnvironmentName;
}

// ---- the loop ----

pb::StepList PlayerCommandBatch::BatchLoop() {
  PlayerCommandStack& stack = PlayerCommandStack::Instance();
  for (;;) {
    // Until the first success `_initialized` is false, so even an empty queue falls through and
    // fetches the profile. After that an empty queue waits for the timer, while a single queued
    // command is sent on the next pass. A failure outranks both and parks the loop here, one frame
    // at a time, until `Retry` clears it.
    if (_failed || (_initialized && stack.Empty() && !SimpleTimer::Expired(_refreshTimer))) {
      co_await pb::NextFrame();
      continue;
    }
    // A batch sent again after a failure carries the same ids, so the cloud applies each
    // command once even when it had applied the earlier call and only its answer was lost.
    std::vector<Command> snapshot = stack.PeekWithIds();
    // The count is fixed before the call, since commands may be queued while it is awaited.
    // `Install` must remove this many and not whatever the queue holds by then.
    const int sent = static_cast<int>(snapshot.size());
    pb::Log::Info("Processing " + std::to_string(sent) + " commands...");
    std::shared_ptr<PlayerDataDTO> profile;
    pb::StepList batch = ProcessSteps(BatchArguments(stack.ClientId(), snapshot), profile);
    co_await batch;
    if (profile) {
      Install(profile, sent);
    } else {
      pb::Log::Error("Batch process failed.");
      // The queue has not been touched at this point, so the next attempt takes a new snapshot
      // with the same commands plus any queued since. `_retrying` is left as it is: after a failed
      // retry both flags are true until `Retry` or a success changes them.
      _failed = true;
    }
  }
}

void PlayerCommandBatch::Install(const std::shared_ptr<PlayerDataDTO>& profile, int sent) {
  PlayerCommandStack& stack = PlayerCommandStack::Instance();
  // With 3 commands sent and 2 more queued during the call, 2 remain here. The profile is then
  // skipped, and the loop sends those 2 at once because the queue is not empty; the answer to that
  // batch brings the cache up to date.
  stack.Remove(sent);
  // Commands queued while the call ran are already shown by the cache but missing from the
  // answer; installing it would undo them on screen until the next batch.
  if (stack.Empty()) {
    // The cloud has already answered for these commands and they have left the queue, so an
    // exception here is logged and the batch still counts as done. Letting it through would end
    // the loop's coroutine.
    try {
      PlayerStateManager::Instance().UpdateData(profile);
    } catch (const std::exception& e) {
      pb::Log::Error(std::string("The returned profile could not be installed: ") + e.what());
    }
  }
  _initialized = true;
  _retrying = false;
  // Each success restarts the interval, so refreshes are counted from the last completed batch.
  // The default of 1 hour gives 3600 seconds.
  _refreshTimer = SimpleTimer::CreateFromSeconds(static_cast<float>(_refreshIntervalHours) * 3600.0f);
  pb::Log::Info("Batch process completed. Remaining commands: " + std::to_string(stack.Count()));
}

// ---- one batch ----

nlohmann::json PlayerCommandBatch::BatchArguments(const std::string& clientId,
                                                  const std::vector<Command>& commands) {
  nlohmann::json list = nlohmann::json::array();
  // Reserves space in the array's underlying vector, so that adding the commands one by one does
  // not regrow it.
  list.get_ref<nlohmann::json::array_t&>().reserve(commands.size());
  for (const Command& command : commands) {
    nlohmann::json encoded = ProfileJson::EncodeCommand(command.CommandDTO);
    // The queue's id travels beside the command's own fields. Together with `clientId` it lets the
    // cloud recognise a command it has already applied, so it must not be renumbered between
    // attempts.
    encoded["Seq"] = command.Id;
    list.push_back(std::move(encoded));
  }
  nlohmann::json arguments = nlohmann::json::object();
  arguments["clientId"] = clientId;
  arguments["commands"] = std::move(list);
  return arguments;
}

pb::StepList PlayerCommandBatch::ProcessSteps(nlohmann::json arguments,
                                              std::shared_ptr<PlayerDataDTO>& profile) {
  // The caller's pointer is cleared first and set only by a decoded answer, so null is the one
  // sign of failure. No exception leaves these steps, which lets `BatchLoop` await them without a
  // handler. The caller must keep `profile` alive until the steps end.
  profile.reset();
  std::string error;
  try {
    bool ok = false;
    pb::StepList start = InitCloudServicesSteps(ok);
    co_await start;
    // Each step method sets `ok` to false before its own work, so one flag can serve the whole
    // chain: a stage that fails leaves it false and the later stages are skipped.
    if (ok) {
      pb::StepList signIn = SignInSteps(ok);
      co_await signIn;
    }
    if (ok) {
      pb::Task<nlohmann::json> call =
          pb::CloudFunctions::Get().CallModuleFunction(CloudModuleName, _processBatchFunction, arguments);
      nlohmann::json answer = co_await call;
      profile = ProfileJson::DecodeProfile(answer);
    }
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  if (!error.empty()) {
    profile.reset();
    pb::Log::Error("The batch call failed: " + error);
  }
}

pb::StepList PlayerCommandBatch::InitCloudServicesSteps(bool& ok) {
  ok = false;
  pb::ICloudServices& services = pb::CloudServices::Get();
  // Each batch passes through here, so the early return keeps the listeners and the analytics from
  // being set up again once the services run.
  if (services.State() == pb::CloudServicesState::Initialized) {
    ok = true;
    co_return;
  }
  const std::string environment = GetEnvironmentName();
  pb::Log::Info("Starting cloud services in the " + environment + " environment...");
  std::string error;
  try {
    pb::Task<void> start = services.InitializeAsync(environment);
    co_await start;
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) {
    pb::Log::Error("Cloud services could not start: " + error);
    co_return;
  }
  pb::Log::Info("Cloud services started.");
  // Subscribed right after the start and before `ProcessSteps` goes on to sign in, so the events
  // of the first sign-in are logged too.
  RegisterAuthCallbacks();
  pb::Log::Info("Starting Data Collection.");
  PlayerAnalytics::Instance();  // listening to the settings from before the first event can go out
  pb::Analytics::Get().SetInitialized(true);
  ok = true;
}

void PlayerCommandBatch::RegisterAuthCallbacks() {
  // The listener is handed to the service's own event. A shared pointer captured there could keep
  // the service alive through itself, so the lambda holds a weak one and locks it when called.
  std::weak_ptr<pb::IPlayerAuthentication> weak = pb::PlayerAuthentication::Shared();
  pb::IPlayerAuthentication& authentication = pb::PlayerAuthentication::Get();
  _signedInListener = authentication.OnSignedIn.Subscribe([weak] {
    pb::Log::Info("Signed In!");
    if (auto a = weak.lock()) pb::Log::Info("Player ID: " + a->PlayerId());
  });
  _expiredListener = authentication.OnExpired.Subscribe([] { pb::Log::Info("Session Expired!"); });
  _signInFailedListener = authentication.OnSignInFailed.Subscribe(
      [](const std::string& error) { pb::Log::Error("Sign In Failed: " + error); });
}

pb::StepList PlayerCommandBatch::SignInSteps(bool& ok) {
  ok = false;
  std::shared_ptr<pb::IPlayerAuthentication> authentication = pb::PlayerAuthentication::Shared();
  // The ways in are tried in order: an authorised player needs nothing, a player without a session
  // token tries the games service, and the rest sign in anonymously. A failed games-service login
  // or a refused code also falls through to the anonymous sign-in, so `ok` ends false only when
  // that fails as well.
  if (authentication->IsAuthorized()) {
    ok = true;
    co_return;
  }
  if (!authentication->SessionTokenExists()) {
    GamesServiceAuthResult games;
    pb::StepList login = AuthenticateWithGamesServiceSteps(games);
    co_await login;
    if (games.Success) {
      pb::StepList withCode = SignInWithGamesServiceSteps(std::move(games.AuthCode), ok);
      co_await withCode;
      if (ok) co_return;
    }
  }
  pb::StepList anonymous = SignInAnonymouslySteps(ok);
  co_await anonymous;
}

pb::StepList PlayerCommandBatch::AuthenticateWithGamesServiceSteps(GamesServiceAuthResult& result) {
  result = {};
  pb::IGamesService& games = pb::GamesService::Get();
  // Starting from `InternalError` sends an exception from `Activate` or `Authenticate` into that
  // branch of the switch, with its text in `error`.
  pb::GamesServiceStatus status = pb::GamesServiceStatus::InternalError;
  std::string error;
  try {
    games.Activate();
    pb::Task<pb::GamesServiceStatus> login = games.Authenticate();
    status = co_await login;
  } catch (const std::exception& e) {
    error = e.what();
  }
  switch (status) {
    case pb::GamesServiceStatus::Success: {
      pb::Log::Info("Games service login succeeded.");
      try {
        pb::Task<std::string> access = games.RequestServerSideAccess(true);
        result.AuthCode = co_await access;
        // Set after the code has arrived, so `Success` implies that the request completed. A login
        // that succeeds but yields no code is reported as a failure.
        result.Success = true;
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (!result.Success) pb::Log::Error("Could not get a games-service authorisation code: " + error);
      break;
    }
    case pb::GamesServiceStatus::Canceled:
      pb::Log::Warning("Games service login was cancelled.");
      break;
    case pb::GamesServiceStatus::InternalError:
      // An empty `error` means the service itself returned this status; otherwise a call threw and
      // its message is added.
      pb::Log::Error(error.empty() ? std::string("Games service login failed.")
                                   : "Games service login failed: " + error);
      break;
  }
}

namespace {
// Logs a failed sign-in by its kind: refused credentials with their details, anything else
// as a failed request.
void LogSignInError(std::exception_ptr failure) {
  // Rethrowing is how the type behind an `exception_ptr` is recovered. Handlers are tried in
  // order, so the one for `TaskError` has to stand before the general one for its kind to be read.
  try {
    std::rethrow_exception(failure);
  } catch (const pb::TaskError& e) {
    if (e.Kind() == static_cast<int>(pb::AuthenticationErrorKind::Authentication))
      pb::Log::Error(std::string("Authentication error: ") + e.what());
    else
      pb::Log::Error(std::string("Request failed: ") + e.what());
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("Request failed: ") + e.what());
  } catch (...) {
    pb::Log::Error("Request failed: unknown error");
  }
}
}  // namespace

pb::StepList PlayerCommandBatch::SignInAnonymouslySteps(bool& ok) {
  ok = false;
  pb::Log::Info("Signing In Anonymously...");
  std::exception_ptr failure;
  try {
    pb::Task<void> signIn = pb::PlayerAuthentication::Get().SignInAnonymouslyAsync();
    co_await signIn;
    ok = true;
  } catch (...) {
    // Any exception is kept, whatever its type, and sorted by `LogSignInError`. The caller learns
    // of the failure through `ok`, which is still false.
    failure = std::current_exception();
  }
  if (failure) LogSignInError(failure);
}

pb::StepList PlayerCommandBatch::SignInWithGamesServiceSteps(std::string authCode, bool& ok) {
  // `authCode` is taken by value so that the coroutine owns its copy across the await. The log
  // lines here leave the code out.
  ok = false;
  pb::Log::Info("Signing in with the games service...");
  std::exception_ptr failure;
  try {
    pb::Task<void> signIn = pb::PlayerAuthentication::Get().SignInWithGamesServiceAsync(authCode);
    co_await signIn;
    ok = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) LogSignInError(failure);
}

// ---- the same operations as awaited tasks, for other callers ----

template <class T>
pb::Task<T> PlayerCommandBatch::RunAsTask(std::function<pb::StepList(T&)> steps) {
  // Bridges the two styles: the steps fill a result that lives in the coroutine below, and the
  // source passes it to the task once they end. An exception that escapes the steps becomes the
  // task's error, while a failure the steps handle themselves arrives as an ordinary value such as
  // false or null.
  pb::TaskSource<T> source;
  pb::Task<T> task = source.GetTask();
  // The lambda captures nothing and takes all it needs as parameters, because parameters are
  // stored in the coroutine's frame, whereas captures would be gone once this function returns.
  // The stored function also keeps what it captured, such as the command list, alive while the
  // steps run.
  auto run = [](std::function<pb::StepList(T&)> s, pb::TaskSource<T> out) -> pb::StepList {
    T result{};
    std::exception_ptr failure;
    try {
      pb::StepList steps = s(result);
      co_await steps;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure)
      out.SetError(failure);
    else
      out.SetResult(std::move(result));
  };
  StartCoroutine(run(std::move(steps), source));
  return task;
}

pb::Task<std::shared_ptr<PlayerDataDTO>> PlayerCommandBatch::Process(std::vector<BatchCommandDTO> commands) {
  return RunAsTask<std::shared_ptr<PlayerDataDTO>>(
      [this, commands = std::move(commands)](std::shared_ptr<PlayerDataDTO>& profile) {
        // Unlike `BatchArguments`, this sends neither `clientId` nor `Seq`, and it does not touch
        // the queue, the cache or the loop's flags.
        nlohmann::json arguments = nlohmann::json::object();
        arguments["commands"] = ProfileJson::EncodeCommands(commands);
        return ProcessSteps(std::move(arguments), profile);
      });
}

pb::Task<bool> PlayerCommandBatch::InitCloudServices() {
  return RunAsTask<bool>([this](bool& ok) { return InitCloudServicesSteps(ok); });
}

pb::Task<bool> PlayerCommandBatch::SignIn() {
  // Runs the sign-in alone. `ProcessSteps` starts the cloud services before this step, so a caller
  // using the tasks singly should await `InitCloudServices` first.
  return RunAsTask<bool>([this](bool& ok) { return SignInSteps(ok); });
}

pb::Task<bool> PlayerCommandBatch::SignInAnonymously() {
  return RunAsTask<bool>([this](bool& ok) { return SignInAnonymouslySteps(ok); });
}

pb::Task<GamesServiceAuthResult> PlayerCommandBatch::AuthenticateWithGamesService() {
  return RunAsTask<GamesServiceAuthResult>(
      [this](GamesServiceAuthResult& result) { return AuthenticateWithGamesServiceSteps(result); });
}

pb::Task<bool> PlayerCommandBatch::SignInWithGamesService(std::string authCode) {
  return RunAsTask<bool>(
      [this, authCode = std::move(authCode)](bool& ok) { return SignInWithGamesServiceSteps(authCode, ok); });
}

}  // namespace planetbot
