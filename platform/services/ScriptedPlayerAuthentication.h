#pragma once

#include <optional>
#include <string>

#include "platform/services/PlayerAuthentication.h"

namespace pb {

/// A player authentication for tests: sign-ins succeed at once as "scripted-player" unless the
/// test scripts a failure, and every call is counted.
class ScriptedPlayerAuthentication final : public IPlayerAuthentication {
 public:
  std::string PlayerIdOnSignIn = "scripted-player";
  std::string SessionTokenOnSignIn = "scripted-session-secret";

  bool IsAuthorized() const override { return _authorized; }
  bool SessionTokenExists() const override { return _kept; }
  std::string PlayerId() const override { return _authorized ? PlayerIdOnSignIn : std::string(); }
  Task<void> SignInAnonymouslyAsync() override;
  Task<void> SignInWithGamesServiceAsync(const std::string& authCode) override;
  std::string AccessToken() const override { return _authorized ? SessionTokenOnSignIn : std::string(); }
  void SessionRejected() override;

  void SetKeptSession(bool kept) { _kept = kept; }
  /// The next anonymous sign-in fails with this error.
  void FailNextAnonymous(std::string message, AuthenticationErrorKind kind);
  /// The next games-service sign-in fails with this error.
  void FailNextGamesService(std::string message, AuthenticationErrorKind kind);

  int AnonymousSignIns() const { return _anonymous; }
  int GamesServiceSignIns() const { return _gamesService; }
  const std::string& LastAuthCode() const { return _lastAuthCode; }

 private:
  struct Failure {
    std::string Message;
    AuthenticationErrorKind Kind;
  };
  Task<void> Finish(std::optional<Failure>& failure);

  bool _authorized = false;
  bool _kept = false;
  std::optional<Failure> _anonymousFailure;
  std::optional<Failure> _gamesServiceFailure;
  int _anonymous = 0;
  int _gamesService = 0;
  std::string _lastAuthCode;
};

}  // namespace pb
