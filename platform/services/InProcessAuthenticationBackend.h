#pragma once

#include <functional>

#include "platform/services/AuthenticationBackend.h"

namespace pb {

/// Signs in through a function of this process (the app binds it to the cloud module). The
/// handler returns the answer or raises: a `TaskError` keeps its kind, any other error counts
/// as a refused sign-in.
class InProcessAuthenticationBackend final : public IAuthenticationBackend {
 public:
  using Handler = std::function<SignInAnswer(const std::string& sessionToken)>;
  explicit InProcessAuthenticationBackend(Handler handler) : _handler(std::move(handler)) {}
  Task<SignInAnswer> SignInAnonymously(const std::string& sessionToken) override;

 private:
  Handler _handler;
};

}  // namespace pb
