/*
 * Signs the player in through an authentication backend and holds the resulting player id, session
 * token and authorized flag. A sign-in reads the token file, sends what it found to the backend
 * and leaves the answer to `Finish`, which either stores the session in memory and on disk or
 * reports the failure through the events. The process-wide slot behind `PlayerAuthentication` is
 * kept here too.
 */
#include "platform/services/CloudPlayerAuthentication.h"

#include "platform/core/Log.h"
#include "platform/services/TaskRelay.h"

namespace pb {

namespace {
std::shared_ptr<IPlayerAuthentication>& CurrentCloudPlayerAuthentication() {
  static std::shared_ptr<IPlayerAuthentication> authentication;
  return authentication;
}
}  // namespace

IPlayerAuthentication& PlayerAuthentication::Get() {
  return *Shared();
}

std::shared_ptr<IPlayerAuthentication> PlayerAuthentication::Shared() {
  auto& authentication = CurrentCloudPlayerAuthentication();
  // With a null backend, an anonymous sign-in on this fallback fails with the `Request` kind until
  // `Set` supplies a real service.
  if (!authentication) authentication = std::make_shared<CloudPlayerAuthentication>(nullptr);
  return authentication;
}

void PlayerAuthentication::Set(std::shared_ptr<IPlayerAuthentication> authentication) {
  CurrentCloudPlayerAuthentication() = std::move(authentication);
}

CloudPlayerAuthentication::CloudPlayerAuthentication(std::shared_ptr<IAuthenticationBackend> backend,
                                                     std::filesystem::path tokenFile)
    : _backend(std::move(backend)), _tokenFile(std::move(tokenFile)) {}

Task<void> CloudPlayerAuthentication::SignInAnonymouslyAsync() {
  if (!_backend) {
    const std::string message = "No sign-in backend is configured.";
    OnSignInFailed.Raise(message);
    return FailedTask<void>(message, static_cast<int>(AuthenticationErrorKind::Request));
  }
  const std::optional<std::string> kept = _tokenFile.Read();
  Task<SignInAnswer> answer = _backend->SignInAnonymously(kept.value_or(std::string()));
  // Weak, so the completion does not itself keep a replaced service alive. It is also expired when
  // no shared pointer owns this object, which the two branches below rely on.
  std::weak_ptr<CloudPlayerAuthentication> weak = weak_from_this();
  // Remembered from the time of the request: the file may have changed by the time the answer
  // arrives.
  const bool usedKeptSession = kept.has_value();
  std::function<void(const Task<SignInAnswer>&)> finish = [weak,
                                                           usedKeptSession](const Task<SignInAnswer>& t) {
    auto self = weak.lock();
    if (!self)
      throw TaskError("The sign-in ended after its service was replaced.",
                      static_cast<int>(AuthenticationErrorKind::Request));
    self->Finish(t, usedKeptSession);
  };
  // Made without a shared owner (tests, or before Set): no later completion can outlive it
  // unnoticed, so only an answer that is already there is taken.
  if (weak.expired() && !answer.IsDone())
    return FailedTask<void>("The sign-in service must be owned by a shared pointer.",
                            static_cast<int>(AuthenticationErrorKind::Request));
  if (weak.expired()) {
    try {
      Finish(answer, usedKeptSession);
      return CompletedTask();
    } catch (const TaskError& e) {
      return FailedTask<void>(e.what(), e.Kind());
    }
  }
  return ContinueOnMainThread<void, SignInAnswer>(std::move(answer), std::move(finish));
}

// Rethrows after raising the events, so a failure reaches both the subscribers and whoever awaits
// the task.
void CloudPlayerAuthentication::Finish(const Task<SignInAnswer>& task, bool usedKeptSession) {
  SignInAnswer answer;
  try {
    answer = task.Result();
  } catch (const TaskError& e) {
    // Only a refusal of a token that was really sent drops the file. An unreachable server gives
    // the `Request` kind and keeps it, so a later attempt can resume the same player.
    if (usedKeptSession && e.Kind() == static_cast<int>(AuthenticationErrorKind::Authentication)) {
      _tokenFile.Delete();
      _authorized = false;
      OnExpired.Raise();
    }
    OnSignInFailed.Raise(e.what());
    throw;
  } catch (const std::exception& e) {
    OnSignInFailed.Raise(e.what());
    throw TaskError(e.what(), static_cast<int>(AuthenticationErrorKind::Request));
  }
  // All state is set before `OnSignedIn`, so its handlers already see the new player and token.
  _playerId = std::move(answer.PlayerId);
  _sessionToken = std::move(answer.SessionToken);
  _authorized = true;
  // A session that cannot be kept still signs in for this run; the next start makes a new one.
  _tokenFile.Write(_sessionToken);
  OnSignedIn.Raise();
}

Task<void> CloudPlayerAuthentication::SignInWithGamesServiceAsync(const std::string& /*authCode*/) {
  const std::string message = "Sign-in with a games-service code is not available on this platform.";
  OnSignInFailed.Raise(message);
  return FailedTask<void>(message, static_cast<int>(AuthenticationErrorKind::Authentication));
}

void CloudPlayerAuthentication::SessionRejected() {
  // Several calls may be refused for the same session; the first clears the flag and the others
  // stop here, so `OnExpired` is raised once. The token file stays: the next sign-in offers its
  // token again, and `Finish` deletes it if the backend refuses it.
  if (!_authorized) return;
  _authorized = false;
  _sessionToken.clear();
  OnExpired.Raise();
}

}  // namespace pb
