#pragma once

#include <memory>

#include "platform/services/AuthenticationBackend.h"
#include "platform/services/HttpClient.h"

namespace pb {

/// Signs in against the cloud server: POST /v1/auth/anonymous with `{}` or
/// `{"sessionToken": ...}`. 200 gives the player and session; 401 is a refused session;
/// anything else, or no answer, is a failed request.
class HttpAuthenticationBackend final : public IAuthenticationBackend {
 public:
  explicit HttpAuthenticationBackend(std::shared_ptr<HttpClient> client) : _client(std::move(client)) {}
  Task<SignInAnswer> SignInAnonymously(const std::string& sessionToken) override;

 private:
  std::shared_ptr<HttpClient> _client;
};

}  // namespace pb
