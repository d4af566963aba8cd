#include "platform/services/InProcessAuthenticationBackend.h"

#include "platform/services/PlayerAuthentication.h"

namespace pb {

Task<SignInAnswer> InProcessAuthenticationBackend::SignInAnonymously(const std::string& sessionToken) {
  constexpr int refused = static_cast<int>(AuthenticationErrorKind::Authentication);
  if (!_handler) return FailedTask<SignInAnswer>("No sign-in handler is configured.", refused);
  try {
    SignInAnswer answer = _handler(sessionToken);
    if (answer.PlayerId.empty() || answer.SessionToken.empty())
      return FailedTask<SignInAnswer>("The sign-in answer lacks the player or the session.",
                                      static_cast<int>(AuthenticationErrorKind::Request));
    return CompletedTask(std::move(answer));
  } catch (const TaskError& e) {
    return FailedTask<SignInAnswer>(e.what(), e.Kind());
  } catch (const std::exception& e) {
    return FailedTask<SignInAnswer>(e.what(), refused);
  }
}

}  // namespace pb
