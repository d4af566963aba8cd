#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace pb {

/// How a sign-in failed, as the `Kind` of its `TaskError`.
enum class AuthenticationErrorKind : int {
  Authentication = 1,  ///< the backend refused the credentials (an unknown or expired session)
  Request = 2,         ///< the request did not get an answer the client could use
};

/// The player's sign-in with the cloud backend.
///
/// The session token is a secret: implementations keep it out of the log, out of error
/// messages and out of anything shown to the player. `AccessToken` exists only for the cloud
/// function transports that must present it.
///
/// Events are raised on the main thread.
class IPlayerAuthentication {
 public:
  virtual ~IPlayerAuthentication() = default;

  virtual bool IsAuthorized() const = 0;
  /// A session from an earlier run is kept on the device.
  virtual bool SessionTokenExists() const = 0;
  /// The signed-in player's id; empty until signed in. Not a secret.
  virtual std::string PlayerId() const = 0;
  /// Signs in anonymously; with a kept session it signs that same player in again. Fails with a
  /// `TaskError` whose kind is an `AuthenticationErrorKind`.
  virtual Task<void> SignInAnonymouslyAsync() = 0;
  /// Signs in with a games-service authorisation code.
  virtual Task<void> SignInWithGamesServiceAsync(const std::string& authCode) = 0;
  /// The bearer credential of the signed-in player; empty when not signed in.
  virtual std::string AccessToken() const = 0;
  /// The backend refused the session of a call: the player counts as signed out, and the next
  /// sign-in tries the kept session again.
  virtual void SessionRejected() = 0;

  Event<> OnSignedIn;
  Event<> OnExpired;
  Event<const std::string&> OnSignInFailed;  ///< the error's text
};

/// The process-wide player authentication (unless replaced, one that fails every sign-in
/// because no backend was configured).
class PlayerAuthentication {
 public:
  static IPlayerAuthentication& Get();
  static std::shared_ptr<IPlayerAuthentication> Shared();
  static void Set(std::shared_ptr<IPlayerAuthentication> authentication);
};

}  // namespace pb
