#pragma once

#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace pb {

enum class GamesServiceStatus { Success, Canceled, InternalError };

/// The platform's games service, which can vouch for the player with an authorisation code.
class IGamesService {
 public:
  virtual ~IGamesService() = default;
  virtual void Activate() = 0;
  /// Asks the player to sign in to the games service.
  virtual Task<GamesServiceStatus> Authenticate() = 0;
  /// A server-side authorisation code for the signed-in player (a secret); fails when none can
  /// be had.
  virtual Task<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
};

/// The process-wide games service (a `NoGamesService` unless replaced).
class GamesService {
 public:
  static IGamesService& Get();
  static void Set(std::shared_ptr<IGamesService> service);
};

/// This platform has no games service: every login reports itself cancelled, so the sign-in
/// falls back to an anonymous one.
class NoGamesService final : public IGamesService {
 public:
  void Activate() override {}
  Task<GamesServiceStatus> Authenticate() override { return CompletedTask(GamesServiceStatus::Canceled); }
  Task<std::string> RequestServerSideAccess(bool /*forceRefreshToken*/) override {
    return FailedTask<std::string>("No games service is available on this platform.");
  }
};

}  // namespace pb
