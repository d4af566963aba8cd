/*
 * Checks the two ways to call a cloud function: over HTTP to a local test server, and straight
 * into a handler in the same process. Both take the session from the authentication object, report
 * failures as an error kind on the returned task, and sign the player out when the session is
 * refused. The HTTP tests need an Engine to wait on, while the in-process calls are finished when
 * they return.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/services/HttpCloudFunctionService.h"
#include "platform/services/InProcessCloudFunctionService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace pb {
namespace {

using Json = nlohmann::json;

// The sign-in task is dropped, because callers use the session straight away without waiting for
// it.
std::shared_ptr<ScriptedPlayerAuthentication> SignedIn() {
  auto a = std::make_shared<ScriptedPlayerAuthentication>();
  a->SignInAnonymouslyAsync();
  return a;
}

// What the service makes of each answer of the server.
struct AnswerCase {
  int Status;
  std::string Body;
  int Kind;  ///< 0: success
};

class HttpCloudFunctionTest : public ::testing::TestWithParam<AnswerCase> {
 protected:
  Engine engine;
};

// A 401 is Unauthorized and the other 4xx answers are Rejected. A 500 is a Request error, and so
// is a 200 whose body is not JSON: the status alone does not make a success.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpCloudFunctionTest,
    ::testing::Values(AnswerCase{200, R"({"Level":3})", 0},
                      AnswerCase{401, R"({"error":"x"})",
                                 static_cast<int>(CloudFunctionErrorKind::Unauthorized)},
                      AnswerCase{400, R"({"error":"x"})", static_cast<int>(CloudFunctionErrorKind::Rejected)},
                      AnswerCase{404, R"({"error":"x"})", static_cast<int>(CloudFunctionErrorKind::Rejected)},
                      AnswerCase{413, R"({"error":"x"})", static_cast<int>(CloudFunctionErrorKind::Rejected)},
                      AnswerCase{500, R"({"error":"x"})", static_cast<int>(CloudFunctionErrorKind::Request)},
                      AnswerCase{200, "not json", static_cast<int>(CloudFunctionErrorKind::Request)}));

// One call is checked from both sides: the task's result, then the path, bearer token and body
// that the server saw.
TEST_P(HttpCloudFunctionTest, PostsTheArgumentsAndReadsTheAnswer) {
  const AnswerCase c = GetParam();
  // The handler holds its own copy of the case, so it does not depend on the test's local
  // variable.
  test::TestServer server([c](const httplib::Request&, httplib::Response& response) {
    response.status = c.Status;
    response.set_content(c.Body, "application/json");
  });
  auto authentication = SignedIn();
  HttpCloudFunctionService service(std::make_shared<HttpClient>("127.0.0.1", server.Port()), authentication);
  Task<Json> task =
      service.CallModuleFunction("planetbot", "ProcessBatch", Json{{"commands", Json::array()}});
  // ASSERT, because the checks below need a finished task.
  ASSERT_TRUE(test::Await(engine, task));
  EXPECT_EQ(test::ErrorKind(task), c.Kind);
  // Failure rows have no result to read, and the "not json" body could not be parsed here either.
  if (c.Kind == 0) {
    EXPECT_EQ(task.Result(), Json::parse(c.Body));
  }
  const auto seen = server.Seen();
  // Exactly one request: a refused or failed call is not sent again.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Path, "/v1/modules/planetbot/functions/ProcessBatch");
  EXPECT_EQ(seen[0].Authorization, "Bearer " + authentication->SessionTokenOnSignIn);
  EXPECT_EQ(Json::parse(seen[0].Body), (Json{{"commands", Json::array()}}));
  // A refused session signs the player out, so the next batch signs in again.
  EXPECT_EQ(authentication->IsAuthorized(), c.Status != 401);
}

TEST(HttpCloudFunctionServiceTest, RefusesNamesThatWouldChangeThePathAndCallsWithoutASession) {
  Engine engine;
  // Would answer 200 to anything, but no request may arrive. The check at the end covers both
  // services, as they share this server.
  test::TestServer server(
      [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  HttpCloudFunctionService service(std::make_shared<HttpClient>("127.0.0.1", server.Port()), SignedIn());
  // The name becomes part of the URL path, where a slash, a space or a question mark would change
  // the address. These throw from the call itself, before there is a task.
  for (const char* name : {"../admin", "a/b", "", "a b", "mod?x=1"})
    EXPECT_THROW(service.CallModuleFunction(name, "ProcessBatch", Json::object()), ArgumentError) << name;
  HttpCloudFunctionService signedOut(std::make_shared<HttpClient>("127.0.0.1", server.Port()),
                                     std::make_shared<ScriptedPlayerAuthentication>());
  // Being signed out is no bad argument, so it comes back as a failed task instead of an
  // exception. The kind is read without waiting, since nothing was sent.
  Task<Json> task = signedOut.CallModuleFunction("planetbot", "ProcessBatch", Json::object());
  EXPECT_EQ(test::ErrorKind(task), static_cast<int>(CloudFunctionErrorKind::Unauthorized));
  EXPECT_TRUE(server.Seen().empty());
}

TEST(InProcessCloudFunctionServiceTest, CallsTheHandlerForTheSignedInPlayer) {
  auto authentication = SignedIn();
  std::string seen;
  InProcessCloudFunctionService service(
      [&](const std::string& token, const std::string& module, const std::string& function,
          const Json& arguments) {
        seen = token + " " + module + " " + function + " " + arguments.dump();
        return Json{{"ok", true}};
      },
      authentication);
  Task<Json> task =
      service.CallModuleFunction("planetbot", "ProcessBatch", Json{{"commands", Json::array()}});
  // No Engine exists in this test, so the task has to be done when the call returns.
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), (Json{{"ok", true}}));
  EXPECT_EQ(seen, authentication->SessionTokenOnSignIn + R"( planetbot ProcessBatch {"commands":[]})");
}

TEST(InProcessCloudFunctionServiceTest, HandlerErrorsKeepTheirKindAndARefusedSessionSignsOut) {
  auto authentication = SignedIn();
  int kind = 0;
  // The handler reads kind by reference, so changing the variable between calls changes how the
  // same service fails.
  InProcessCloudFunctionService service(
      [&](const std::string&, const std::string&, const std::string&, const Json&) -> Json {
        // A TaskError passes through with its own kind. The plain runtime_error below it has none
        // and is reported as Rejected.
        if (kind) throw TaskError("refused", kind);
        throw std::runtime_error("bad commands");
      },
      authentication);
  EXPECT_EQ(test::ErrorKind(service.CallModuleFunction("m", "f", {})),
            static_cast<int>(CloudFunctionErrorKind::Rejected));
  kind = static_cast<int>(CloudFunctionErrorKind::Unauthorized);
  EXPECT_EQ(test::ErrorKind(service.CallModuleFunction("m", "f", {})), kind);
  EXPECT_FALSE(authentication->IsAuthorized());
  // The kind is the same as for the call before, but now it comes from the missing session and not
  // from the handler.
  EXPECT_EQ(test::ErrorKind(service.CallModuleFunction("m", "f", {})), kind) << "signed out: not even called";
}

}  // namespace
}  // namespace pb
