/*
 * Turns an anonymous sign-in into one HTTP POST and its response into a player id and session
 * token. `SignInAnonymously` builds the body and posts it, and `ReadAnswer` runs on the finished
 * response, throwing a `TaskError` for whatever is not a complete answer.
 */
#include "platform/services/HttpAuthenticationBackend.h"

#include <nlohmann/json.hpp>

#include "platform/services/PlayerAuthentication.h"
#include "platform/services/TaskRelay.h"

namespace pb {

namespace {
constexpr int RequestKind = static_cast<int>(AuthenticationErrorKind::Request);
constexpr int RefusedKind = static_cast<int>(AuthenticationErrorKind::Authentication);

SignInAnswer ReadAnswer(const Task<HttpResponse>& task) {
  HttpResponse response;
  // The client's own error kind is replaced here, as callers compare against
  // `AuthenticationErrorKind`.
  try {
    response = task.Result();
  } catch (const std::exception& e) {
    throw TaskError(e.what(), RequestKind);
  }
  // Keep this kind for 401 alone: it makes `CloudPlayerAuthentication` delete its kept token,
  // whereas a 503 must leave the token in place.
  if (response.Status == 401) throw TaskError("The kept session was not accepted.", RefusedKind);
  if (response.Status != 200)
    throw TaskError("The sign-in failed with HTTP status " + std::to_string(response.Status) + ".",
                    RequestKind);
  // The body holds the session token, so no part of it goes into a message.
  const nlohmann::json body = nlohmann::json::parse(response.Body, nullptr, false);
  // Unparsable text yields a discarded value, which is not an object and so fails here. The
  // `contains` checks must come first, because `[]` on a const object needs an existing key.
  if (!body.is_object() || !body.contains("playerId") || !body.contains("sessionToken") ||
      !body["playerId"].is_string() || !body["sessionToken"].is_string())
    throw TaskError("The sign-in answer could not be read.", RequestKind);
  SignInAnswer answer{body["playerId"].get<std::string>(), body["sessionToken"].get<std::string>()};
  if (answer.PlayerId.empty() || answer.SessionToken.empty())
    throw TaskError("The sign-in answer lacks the player or the session.", RequestKind);
  return answer;
}
}  // namespace

Task<SignInAnswer> HttpAuthenticationBackend::SignInAnonymously(const std::string& sessionToken) {
  nlohmann::json body = nlohmann::json::object();
  if (!sessionToken.empty()) body["sessionToken"] = sessionToken;
  return ContinueOnMainThread<SignInAnswer, HttpResponse>(_client->Post("/v1/auth/anonymous", body.dump()),
                                                          ReadAnswer);
}

}  // namespace pb
