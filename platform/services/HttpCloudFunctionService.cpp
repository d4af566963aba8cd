/*
 * Calls cloud functions over HTTP with the player's current session as bearer token. Names and
 * session are checked before anything is sent; the response is then mapped to the JSON result or
 * to a `CloudFunctionErrorKind`. A refused session is also passed back to the authentication
 * service, so both sides agree that the player is signed out.
 */
#include "platform/services/HttpCloudFunctionService.h"

#include "platform/core/Errors.h"
#include "platform/services/TaskRelay.h"

namespace pb {

Task<nlohmann::json> HttpCloudFunctionService::CallModuleFunction(const std::string& module,
                                                                  const std::string& function,
                                                                  const nlohmann::json& arguments) {
  // The names become part of the request path, so only plain names get there.
  if (!IsValidName(module) || !IsValidName(function))
    throw ArgumentError("Cloud module and function names may hold only letters, digits, '-' and '_'.");
  // Empty when the player is not authorized, in which case the call fails without using the
  // network.
  const std::string token = _authentication->AccessToken();
  if (token.empty())
    return FailedTask<nlohmann::json>("The player is not signed in.",
                                      static_cast<int>(CloudFunctionErrorKind::Unauthorized));
  Task<HttpResponse> response =
      _client->Post("/v1/modules/" + module + "/functions/" + function, arguments.dump(), token);
  // Weak, so this completion does not extend the life of an authentication service that was
  // replaced meanwhile.
  std::weak_ptr<IPlayerAuthentication> authentication = _authentication;
  return ContinueOnMainThread<nlohmann::json, HttpResponse>(
      std::move(response), [authentication](const Task<HttpResponse>& t) -> nlohmann::json {
        HttpResponse r;
        try {
          r = t.Result();
        } catch (const std::exception& e) {
          throw TaskError(e.what(), static_cast<int>(CloudFunctionErrorKind::Request));
        }
        const std::string status = "HTTP status " + std::to_string(r.Status);
        if (r.Status == 401) {
          // Reported before the throw, so whoever handles the error already finds the player
          // unauthorized.
          if (auto a = authentication.lock()) a->SessionRejected();
          throw TaskError("The session was not accepted (" + status + ").",
                          static_cast<int>(CloudFunctionErrorKind::Unauthorized));
        }
        // These statuses blame the call itself, so they get their own kind; a 500, for example,
        // falls through to `Request` below.
        if (r.Status == 400 || r.Status == 404 || r.Status == 413)
          throw TaskError("The cloud function refused the call (" + status + ").",
                          static_cast<int>(CloudFunctionErrorKind::Rejected));
        if (r.Status != 200)
          throw TaskError("The cloud function failed (" + status + ").",
                          static_cast<int>(CloudFunctionErrorKind::Request));
        nlohmann::json body = nlohmann::json::parse(r.Body, nullptr, false);
        // Only unparsable text is discarded. A body of `null` is valid JSON and is returned as the
        // result.
        if (body.is_discarded())
          throw TaskError("The cloud function's answer is not JSON.",
                          static_cast<int>(CloudFunctionErrorKind::Request));
        return body;
      });
}

}  // namespace pb
