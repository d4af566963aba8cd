#pragma once

#include <string>

#include "platform/services/GamesService.h"

namespace pb {

/// A games service for tests: answers each login with the scripted status and each code
/// request with the scripted code.
class ScriptedGamesService final : public IGamesService {
 public:
  GamesServiceStatus Status = GamesServiceStatus::Success;
  std::string AuthCode = "scripted-auth-code";

  void Activate() override { ++_activations; }
  Task<GamesServiceStatus> Authenticate() override {
    ++_logins;
    return CompletedTask(Status);
  }
  Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override {
    _lastForceRefresh = forceRefreshToken;
    return CompletedTask(AuthCode);
  }

  int Activations() const { return _activations; }
  int Logins() const { return _logins; }
  bool LastForceRefresh() const { return _lastForceRefresh; }

 private:
  int _activations = 0;
  int _logins = 0;
  bool _lastForceRefresh = false;
};

}  // namespace pb
