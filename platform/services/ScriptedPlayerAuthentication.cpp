/*
 * Ends both kinds of sign-in in Finish, which spends that kind's scripted failure if one is set
 * and otherwise opens the session. Events are raised before the task is returned to the caller.
 */
#include "platform/services/ScriptedPlayerAuthentication.h"

namespace pb {

Task<void> ScriptedPlayerAuthentication::SignInAnonymouslyAsync() {
  ++_anonymous;
  return Finish(_anonymousFailure);
}

Task<void> ScriptedPlayerAuthentication::SignInWithGamesServiceAsync(const std::string& authCode) {
  ++_gamesService;
  _lastAuthCode = authCode;
  return Finish(_gamesServiceFailure);
}

Task<void> ScriptedPlayerAuthentication::Finish(std::optional<Failure>& failure) {
  if (failure) {
    Failure f = std::move(*failure);
    // Cleared before the event, so a listener that signs in again does not meet the same failure.
    // A failed sign-in leaves an existing session as it was.
    failure.reset();
    OnSignInFailed.Raise(f.Message);
    return FailedTask<void>(f.Message, static_cast<int>(f.Kind));
  }
  _authorized = true;
  _kept = true;
  OnSignedIn.Raise();
  return CompletedTask();
}

void ScriptedPlayerAuthentication::SessionRejected() {
  if (!_authorized) return;
  // The kept flag is untouched: SessionTokenExists answers as before, while PlayerId and
  // AccessToken turn empty.
  _authorized = false;
  OnExpired.Raise();
}

void ScriptedPlayerAuthentication::FailNextAnonymous(std::string message, AuthenticationErrorKind kind) {
  _anonymousFailure = Failure{std::move(message), kind};
}

void ScriptedPlayerAuthentication::FailNextGamesService(std::string message, AuthenticationErrorKind kind) {
  _gamesServiceFailure = Failure{std::move(message), kind};
}

}  // namespace pb
