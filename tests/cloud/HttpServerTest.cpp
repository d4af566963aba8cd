/*
 * Checks the HTTP API end to end: a real server on a loopback port answers real requests, and the
 * stored profile shows what each request did. The fixture builds a module and a server over a
 * temporary database, and the tests sign up, post batches and read the profile back through the
 * same API. Requests the httplib client would not send go out as raw bytes over a plain
 * connection. Refusals are checked twice, by their status and by a profile that stays equal to one
 * taken before. Some tests shut the server down and start it again on the same database.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "CloudTestSupport.h"
#include "RawHttp.h"
#include "cloud/HttpServer.h"
#include "platform/core/Log.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;
using nlohmann::json;
using test::Command;

using test::BatchPath;

// Each test gets its own database and server. The constructor starts them and the destructor stops
// them, and a test may call Shutdown and Start in between to restart with the data kept.
class HttpServerTest : public ::testing::Test {
 protected:
  HttpServerTest() { Start(); }
  ~HttpServerTest() override { Shutdown(); }

  // Returns void because ASSERT_TRUE can only be used in a void function. Calling it a second time
  // needs a Shutdown first, so that the old module has let go of the database.
  void Start(CloudRules rules = test::TestRules()) {
    // The path stays the same for the whole test, so a module built after a Shutdown opens the
    // data of the one before it.
    _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "cloud.db", "planetbot", 9},
                                            std::move(rules));
    _server = std::make_unique<HttpServer>(*_module);
    // Port 0 lets the system pick a free port, so parallel test runs do not collide; Client asks
    // the server for the number.
    ASSERT_TRUE(_server->Bind("127.0.0.1", 0));
    _server->Start();
  }

  // The server refers to the module, so it is stopped and destroyed first. The null check lets the
  // destructor run this again when a test has already shut down.
  void Shutdown() {
    if (_server) _server->Stop();
    _server.reset();
    _module.reset();
  }

  // Builds a new client for each call, so the helpers below share no connection. The port is read
  // at the time of the call, which keeps this right after a restart.
  httplib::Client Client() {
    httplib::Client client("127.0.0.1", _server->Port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    return client;
  }

  // Posting an object without a token creates a new player; the returned token is what the other
  // helpers authenticate with. It uses EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::string SignUp() {
    auto res = Client().Post("/v1/auth/anonymous", "{}", "application/json");
    EXPECT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    return json::parse(res->body)["sessionToken"];
  }

  // An empty token leaves the Authorization header out altogether, which is how the tests make an
  // unauthenticated call.
  httplib::Result Batch(const std::string& token, const std::string& body,
                        const std::string& path = BatchPath) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Client().Post(path, headers, body, "application/json");
  }

  // Reads the profile by sending an empty batch: the answer to a batch is the whole profile, and
  // no commands means no change. Comparing two of these shows whether anything in between was
  // applied.
  json Profile(const std::string& token) {
    auto res = Batch(token, R"({"commands": []})");
    EXPECT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    return json::parse(res->body);
  }

  // Members are built in this order before the constructor body calls Start, so the directory and
  // the test clock exist before the module. They are destroyed in reverse, so the directory goes
  // last.
  test::TempDir _dir;
  test::ClockScope _clock;
  std::unique_ptr<CloudModule> _module;
  std::unique_ptr<HttpServer> _server;
};

TEST_F(HttpServerTest, SignInAndBatchRoundTrip) {
  auto first = Client().Post("/v1/auth/anonymous", "{}", "application/json");
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 200);
  json identity = json::parse(first->body);
  std::string token = identity["sessionToken"];
  // Sending the token back must sign the same player in and not create a second one, which the
  // equal playerId shows.
  auto again = Client().Post("/v1/auth/anonymous", json{{"sessionToken", token}}.dump(), "application/json");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_EQ(json::parse(again->body)["playerId"], identity["playerId"]);

  json body{{"commands", json::array({Command(T::COLLECT_MATERIAL, "ARMOR", 5)})}};
  auto res = Batch(token, body.dump());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(json::parse(res->body)["Materials"]["ArmorMaterials"], 5);
}

TEST_F(HttpServerTest, StatusesOfTheApi) {
  std::string token = SignUp();
  // One row per refusal. The sign-in rows leave Token empty, so they go through Batch without an
  // Authorization header, and the token under test sits in the body.
  struct Case {
    const char* Name;
    std::string Path;
    std::string Token;
    std::string Body;
    int Status;
  } cases[] = {
      {"sign-in with an unknown token", "/v1/auth/anonymous", "",
       json{{"sessionToken", std::string(64, 'f')}}.dump(), 401},
      {"sign-in with a malformed token", "/v1/auth/anonymous", "", R"({"sessionToken": "abc"})", 401},
      {"sign-in with a token of the wrong type", "/v1/auth/anonymous", "", R"({"sessionToken": 5})", 401},
      {"sign-in with malformed JSON", "/v1/auth/anonymous", "", "{", 400},
      {"batch without a token", BatchPath, "", R"({"commands": []})", 401},
      {"batch with a bad token", BatchPath, std::string(64, '0'), R"({"commands": []})", 401},
      {"batch with malformed JSON", BatchPath, token, R"({"commands": [)", 400},
      {"batch that is a bare list", BatchPath, token, R"([])", 400},
      {"batch whose commands are not a list", BatchPath, token, R"({"commands": 5})", 400},
      {"unknown module", "/v1/modules/other/functions/ProcessBatch", token, R"({"commands": []})", 404},
      {"unknown function", "/v1/modules/planetbot/functions/DropTables", token, R"({"commands": []})", 404},
      {"unknown path", "/v1/admin", token, "{}", 404},
  };
  for (const auto& c : cases) {
    auto res = Batch(c.Token, c.Body, c.Path);
    ASSERT_TRUE(res) << c.Name;
    EXPECT_EQ(res->status, c.Status) << c.Name;
    if (c.Status != 200) {
      // With exceptions turned off, a body that is not JSON parses to a discarded value, for which
      // is_object is false. The case then fails with its name and body printed instead of throwing
      // out of the loop.
      json error = json::parse(res->body, nullptr, false);
      EXPECT_TRUE(error.is_object() && error["error"].is_string()) << c.Name << ": " << res->body;
    }
  }
  // The token itself is valid here, so the 401 comes from the scheme alone.
  httplib::Headers basic{{"Authorization", "Basic " + token}};
  auto res = Client().Post(BatchPath, basic, R"({"commands": []})", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 401);
}

TEST_F(HttpServerTest, BadInputChangesNothing) {
  std::string token = SignUp();
  json before = Profile(token);
  // 1 << 40 is 1,099,511,627,776, far beyond a 32-bit int; the shift is done in int64_t because it
  // would overflow an int.
  json tooBig = json{{"Type", 9},   {"Id", "ARMOR"}, {"Param1", int64_t(1) << 40}, {"Param2", 0},
                     {"Param3", 0}, {"Flag", false}, {"Progress", nullptr}};
  // Each variant below starts as a valid command and has one field spoiled, so nothing but that
  // field can be why it is not applied.
  json wrongTypes = Command(T::COLLECT_MATERIAL, "ARMOR", 5);
  wrongTypes["Param1"] = "5";
  json fractional = Command(T::COLLECT_MATERIAL, "ARMOR", 5);
  fractional["Param1"] = 2.5;
  json unknownType = Command(T::COLLECT_MATERIAL, "ARMOR", 5);
  unknownType["Type"] = 17;
  json negativeType = Command(T::COLLECT_MATERIAL, "ARMOR", 5);
  negativeType["Type"] = -1;
  json missing = Command(T::COLLECT_MATERIAL, "ARMOR", 5);
  missing.erase("Flag");
  // The rows come in two kinds. With 400 or 413 the body is refused as a whole; with 200 the batch
  // is accepted, but none of the commands in it may change the profile.
  struct Case {
    const char* Name;
    std::string Body;
    int Status;
  } cases[] = {
      {"malformed JSON", R"({"commands": [{"Type": 9,)", 400},
      {"commands of the wrong type", R"({"commands": "all"})", 400},
      {"fields of the wrong type", json{{"commands", json::array({wrongTypes, fractional, missing})}}.dump(),
       200},
      {"unknown command types", json{{"commands", json::array({unknownType, negativeType})}}.dump(), 200},
      {"elements that are not commands", R"({"commands": [1, "x", null, [], true]})", 200},
      {"negative numbers",
       json{{"commands",
             json::array({Command(T::COLLECT_MATERIAL, "ARMOR", -5),
                          Command(T::VICTORY, "0", -100, 0, 0, false, TaskProgressDTO{}),
                          Command(T::CHEST, "ARMOR", -3, 0, 0, true), Command(T::CLAIM_TIER, "", -1)})}}
           .dump(),
       200},
      {"overflowing numbers",
       json{{"commands", json::array({tooBig, Command(T::VICTORY, "0", 2147483647, 2147483647, 2147483647,
                                                      false, TaskProgressDTO{})})}}
           .dump(),
       200},
      {"very long ids",
       json{{"commands",
             json::array({Command(T::COLLECT_MATERIAL, std::string(100000, 'A'), 5),
                          Command(T::VICTORY, std::string(5000, '1'), 0, 0, 0, false, TaskProgressDTO{}),
                          Command(T::CLAIM_TASK, std::string(50000, 'u'))})}}
           .dump(),
       200},
      {"a body over 1 MiB",
       json{{"commands",
             json::array({Command(T::COLLECT_MATERIAL, std::string(HttpServer::MaxBodyBytes, 'A'), 5)})}}
           .dump(),
       413},
  };
  for (const auto& c : cases) {
    auto res = Batch(token, c.Body);
    ASSERT_TRUE(res) << c.Name;
    EXPECT_EQ(res->status, c.Status) << c.Name;
    // The baseline is never renewed, so a change that slips through in one row also fails the rows
    // after it.
    EXPECT_EQ(Profile(token), before) << c.Name;
  }
}

TEST_F(HttpServerTest, SignUpsBeyondTheBoundOfAnAddressGet429UntilTheNextMinute) {
  // The bound is read from the default options, so the test follows when the default changes.
  const int bound = CloudModule::Options{}.SignUpsPerMinute;
  std::string token;
  // SignUp expects a 200 each time, so the loop proves that the full bound is granted. The last
  // token is kept for signing in again below.
  for (int i = 0; i < bound; ++i) token = SignUp();
  auto refused = Client().Post("/v1/auth/anonymous", "{}", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  EXPECT_TRUE(json::parse(refused->body).contains("error"));
  // This has to run before the clock moves: it shows that a known player gets in while new
  // sign-ups are still refused.
  auto again = Client().Post("/v1/auth/anonymous", json{{"sessionToken", token}}.dump(), "application/json");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200) << "signing in again is no sign-up";
  // Moves the test clock instead of waiting a real minute. The SignUp that follows checks for the
  // 200 itself.
  _clock.Clock->Advance(pb::Seconds(60));
  SignUp();
}

TEST_F(HttpServerTest, BodiesTheApiDoesNotTakeAreRefusedBeforeTheyAreRead) {
  std::string token = SignUp();
  json before = Profile(token);
  // Raw header lines, each ending in CRLF so that further ones can be appended directly.
  const std::string auth = "Authorization: Bearer " + token + "\r\n";
  const std::string typed = auth + "Content-Type: application/json\r\n";
  const std::string batch =
      json{{"commands", json::array({Command(T::COLLECT_MATERIAL, "ARMOR", 5)})}}.dump();

  // Over the limit, and every one of its commands would apply if it were read.
  const std::string one = Command(T::COLLECT_MATERIAL, "ARMOR", 1).dump();
  // Grows past the limit by whole commands, so the text stays valid JSON and only its size can be
  // the reason to refuse it.
  std::string many = R"({"commands": [)" + one;
  while (many.size() <= HttpServer::MaxBodyBytes) many += "," + one;
  many += "]}";
  std::string chunked;
  // Frames the body as HTTP chunks: the size in hexadecimal, CRLF, the data, CRLF. A full chunk of
  // 65536 bytes is announced as 10000, and the last one is usually shorter.
  for (size_t at = 0; at < many.size(); at += 65536) {
    std::string chunk = many.substr(at, 65536);
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    chunked += size + chunk + "\r\n";
  }
  // A chunk of size zero ends a chunked body.
  chunked += "0\r\n\r\n";
  // 9002 bytes, just above the 8192 that make 8 KiB.
  const std::string form = "a=" + std::string(9000, 'x');

  // Rows that pass false to RawRequest bring their own framing header, or deliberately none.
  struct Case {
    const char* Name;
    std::string Request;
    int Status;
  } cases[] = {
      {"a chunked body over the limit",
       test::RawRequest(BatchPath, typed + "Transfer-Encoding: chunked\r\n", chunked, false), 411},
      {"a body with neither length nor chunks", test::RawRequest(BatchPath, typed, batch, false), 411},
      {"a gzip body",
       test::RawRequest(BatchPath, typed + "Content-Encoding: gzip\r\n", "\x1f\x8b\x08\0" + batch), 415},
      {"a deflate body", test::RawRequest(BatchPath, typed + "Content-Encoding: deflate\r\n", batch), 415},
      {"a form body over 8 KiB",
       test::RawRequest(BatchPath, auth + "Content-Type: application/x-www-form-urlencoded\r\n", form), 415},
      {"a form sign-in",
       test::RawRequest("/v1/auth/anonymous", "Content-Type: multipart/form-data\r\n", "{}"), 415},
      {"a text body", test::RawRequest(BatchPath, auth + "Content-Type: text/plain\r\n", batch), 415},
      {"a body without a type", test::RawRequest(BatchPath, auth, batch), 415},
      {"a length that is not a number",
       test::RawRequest(BatchPath, typed + "Content-Length: 0x10\r\n", batch, false), 400},
  };
  for (const auto& c : cases) {
    // Each row has its own connection, so bytes that a refusal leaves unread cannot be taken for
    // the next request.
    test::RawConnection connection(_server->Port());
    ASSERT_TRUE(connection.Connected()) << c.Name;
    connection.Send(c.Request);
    // Ends the sending side only. The server sees that no more bytes will come, which matters for
    // the body without a length, and the answer can still be read.
    connection.CloseWrite();
    auto answer = connection.ReadAnswer();
    ASSERT_TRUE(answer) << c.Name;
    EXPECT_EQ(answer->Status, c.Status) << c.Name;
    json error = json::parse(answer->Body, nullptr, false);
    EXPECT_TRUE(error.is_object() && error["error"].is_string()) << c.Name << ": " << answer->Body;
    // Read over a separate connection. The batch in these rows would add 5 armor, so an unchanged
    // profile shows it was not applied.
    EXPECT_EQ(Profile(token), before) << c.Name;
  }

  // A length over the limit is refused from the headers alone: the answer comes before the body.
  test::RawConnection large(_server->Port());
  // Announces one byte more than the limit and sends none of them. The sending side stays open, so
  // a server that waited for the body would never get to its answer.
  large.Send(test::RawRequest(
      BatchPath, typed + "Content-Length: " + std::to_string(HttpServer::MaxBodyBytes + 1) + "\r\n", "",
      false));
  auto answer = large.ReadAnswer();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Status, 413);
}

TEST_F(HttpServerTest, JsonBodiesWithParametersIdentityOrAnExpectationAreTaken) {
  std::string token = SignUp();
  const std::string auth = "Authorization: Bearer " + token + "\r\n";
  const std::string batch =
      json{{"commands", json::array({Command(T::COLLECT_MATERIAL, "ARMOR", 5)})}}.dump();
  test::RawConnection connection(_server->Port());
  // One kept-alive connection: each request must leave the next one intact.
  connection.Send(
      test::RawRequest(BatchPath, auth + "Content-Type: Application/JSON; charset=utf-8\r\n", batch));
  auto first = connection.ReadAnswer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Status, 200);
  // A refusal in the middle of the connection: the body of this request has to be out of the way
  // before the next one, or the server would read the batch as a request line.
  connection.Send(test::RawRequest(BatchPath, auth + "Content-Type: text/plain\r\n", batch));
  auto refused = connection.ReadAnswer();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Status, 415);
  connection.Send(test::RawRequest(
      BatchPath, auth + "Content-Type: application/json\r\nContent-Encoding: identity\r\n", batch));
  auto identity = connection.ReadAnswer();
  ASSERT_TRUE(identity);
  EXPECT_EQ(identity->Status, 200);

  std::string expecting =
      test::RawRequest(BatchPath, auth + "Content-Type: application/json\r\nExpect: 100-continue\r\n", batch);
  // The body is the tail of the request, so its length tells where the headers end.
  size_t bodyAt = expecting.size() - batch.size();
  connection.Send(expecting.substr(0, bodyAt));
  // The interim 100 is itself what is being checked here, so ReadAnswer is told not to pass over
  // it. The body is held back until it has arrived.
  auto proceed = connection.ReadAnswer(std::chrono::seconds(5), /*passContinue=*/false);
  ASSERT_TRUE(proceed);
  EXPECT_EQ(proceed->Status, 100);
  connection.Send(expecting.substr(bodyAt));
  auto last = connection.ReadAnswer();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Status, 200);
  // Three accepted batches of 5 make 15; the refused one would have made it 20.
  EXPECT_EQ(json::parse(last->Body)["Materials"]["ArmorMaterials"], 15);
}

TEST_F(HttpServerTest, ABodyHoldingANulIsRefusedWhole) {
  std::string token = SignUp();
  json before = Profile(token);
  const std::string batch =
      json{{"commands", json::array({Command(T::COLLECT_MATERIAL, "ARMOR", 5)})}}.dump();
  using namespace std::string_literals;
  // The s suffix keeps the NUL inside the string, where a plain literal would end at it. The NUL
  // stands after the batch, before more text, in front of the batch, and inside it just before the
  // closing brackets.
  const std::string bodies[] = {batch + "\0"s, batch + "\0garbage"s, "\0"s + batch,
                                batch.substr(0, batch.size() - 1) + "\0]}"s};
  for (const auto& body : bodies) {
    auto res = Batch(token, body);
    ASSERT_TRUE(res);
    // Dumping the body as a JSON string escapes the NUL, so the failure message shows where it
    // was.
    EXPECT_EQ(res->status, 400) << json(body).dump();
  }
  EXPECT_EQ(Profile(token), before);
  auto signIn = Client().Post("/v1/auth/anonymous", "{}\0"s, "application/json");
  ASSERT_TRUE(signIn);
  EXPECT_EQ(signIn->status, 400);
}

TEST_F(HttpServerTest, ACommandWithAnUnrepresentableNumberIsSkippedAndTheRestApplies) {
  std::string token = SignUp();
  json before = Profile(token);
  // All four lie beyond the range of a double, which ends near 1.8e308: two by exponent, two by
  // 401 written digits, each with both signs.
  const std::string literals[] = {"1e400", "-1e400", std::string(401, '9'), "-" + std::string(401, '9')};
  int applied = 0;
  for (const auto& literal : literals) {
    // Written as text because a json value could not hold these numbers and dump them again.
    std::string gloves = R"({"Type": 9, "Id": "GLOVES", "Param1": )" + literal +
                         R"(, "Param2": 0, "Param3": 0, "Flag": false, "Progress": null})";
    // The bad command stands between two good ones, so both the commands before it and those after
    // it are seen to apply.
    std::string body = R"({"commands": [)" + Command(T::COLLECT_MATERIAL, "ARMOR", 5).dump() + "," + gloves +
                       "," + Command(T::COLLECT_MATERIAL, "BOOTS", 2).dump() + "]}";
    // Created anew in each pass, so the line found below belongs to this literal.
    pb::LogCapture log;
    auto res = Batch(token, body);
    ASSERT_TRUE(res) << literal.substr(0, 8);
    ASSERT_EQ(res->status, 200) << literal.substr(0, 8);
    ++applied;
    json profile = json::parse(res->body);
    // The materials add up over the passes on one player: after the third literal there are 15
    // armor and 6 boots.
    EXPECT_EQ(profile["Materials"]["ArmorMaterials"], 5 * applied) << literal.substr(0, 8);
    EXPECT_EQ(profile["Materials"]["BootsMaterials"], 2 * applied) << literal.substr(0, 8);
    EXPECT_EQ(profile["Materials"]["GlovesMaterials"], before["Materials"]["GlovesMaterials"]);
    // The number is the position in the batch counted from zero, so 1 is the gloves command.
    EXPECT_TRUE(log.Contains("Skipped command 1 ")) << log.All();
  }
}

TEST_F(HttpServerTest, ConcurrentConnectionsOfOnePlayerLoseNoUpdate) {
  Shutdown();
  // Replaces the server of the constructor with one whose rules have no pickup bound, so that
  // nothing but a lost update can lower the totals.
  Start(test::RulesWithoutPickupBound());
  std::string token = SignUp();
  constexpr int Threads = 8, Batches = 15;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  std::string body = json{{"commands", json::array({Command(T::COLLECT_MATERIAL, "SHOULDER_PADS", 1),
                                                    Command(T::COLLECT_MATERIAL, "JETPACK", 3)})}}
                         .dump();
  // Each thread keeps one client for all its batches, so eight connections write to the same
  // profile at once. Failures are counted in an atomic and checked after the join.
  for (int t = 0; t < Threads; ++t)
    threads.emplace_back([&] {
      httplib::Client client = Client();
      httplib::Headers headers{{"Authorization", "Bearer " + token}};
      for (int b = 0; b < Batches; ++b) {
        auto res = client.Post(BatchPath, headers, body, "application/json");
        if (!res || res->status != 200) ++failures;
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  json profile = Profile(token);
  // 8 threads of 15 batches make 120 shoulder pads and 360 jetpack parts. Two batches working from
  // the same old profile would lose one of the additions and leave less.
  EXPECT_EQ(profile["Materials"]["ShoulderPadsMaterials"], Threads * Batches);
  EXPECT_EQ(profile["Materials"]["JetpackMaterials"], 3 * Threads * Batches);
}

TEST_F(HttpServerTest, TheProfileSurvivesARestartOfTheServer) {
  std::string token = SignUp();
  // Collects something first, so the profile compared below differs from that of a new player.
  ASSERT_EQ(Batch(token, json{{"commands", json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 12)})}}.dump())
                ->status,
            200);
  json before = Profile(token);
  Shutdown();
  Start();
  // Uses the token from before the restart, so the session has to survive as well as the profile.
  EXPECT_EQ(Profile(token), before);
}

TEST_F(HttpServerTest, LogsOneLinePerRequestWithoutTokens) {
  std::string token = SignUp();
  // Capturing starts after the sign-up; the three batches that follow end in 200, 400 and 401.
  pb::LogCapture log;
  Profile(token);
  Batch(token, "{");
  Batch("", R"({"commands": []})");
  _server->Stop();  // the log line is written after the answer; stopping waits for it
  EXPECT_EQ(log.Count("POST /v1/modules/planetbot/functions/ProcessBatch"), 3);
  EXPECT_TRUE(log.Contains("ProcessBatch 200"));
  EXPECT_TRUE(log.Contains("ProcessBatch 400"));
  EXPECT_TRUE(log.Contains("ProcessBatch 401"));
  // Two of the three captured requests carried this token in their header.
  EXPECT_FALSE(log.Contains(token));
}

}  // namespace
}  // namespace planetbot::cloud
