#pragma once

#include <string>

namespace planetbot {

/// The outcome of a games-service login. `AuthCode` is a secret handed on to the sign-in only.
struct GamesServiceAuthResult {
  bool Success = false;
  std::string AuthCode;
};

}  // namespace planetbot
