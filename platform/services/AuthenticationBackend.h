#pragma once

#include <string>

#include "platform/core/Task.h"

namespace pb {

/// What a successful sign-in hands back.
struct SignInAnswer {
  std::string PlayerId;
  std::string SessionToken;  ///< secret
};

/// Where anonymous sign-ins go: the cloud module in this process, or its HTTP server.
class IAuthenticationBackend {
 public:
  virtual ~IAuthenticationBackend() = default;
  /// A new player for an empty `sessionToken`, else the player that token belongs to. Fails
  /// with a `TaskError` whose kind is an `AuthenticationErrorKind`. May complete on another thread.
  virtual Task<SignInAnswer> SignInAnonymously(const std::string& sessionToken) = 0;
};

}  // namespace pb
