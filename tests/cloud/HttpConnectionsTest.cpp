/*
 * Checks how the server splits a byte stream into requests and how it treats sockets that are
 * slow, idle, too many, oversized, pipelined or caught by a stop. The framing test calls
 * RequestFrame::Of directly on strings. The others share a fixture whose Start opens a module on a
 * temporary database and puts an HttpServer in front of it on a loopback port. Raw connections
 * play the odd clients byte by byte, while an httplib client shows that ordinary requests still
 * get through. Start must run before anything asks for a client or a port, since both come from
 * the running server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "CloudTestSupport.h"
#include "RawHttp.h"
#include "cloud/HttpConnections.h"
#include "cloud/HttpServer.h"
#include "platform/core/Log.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;
using nlohmann::json;
using test::Command;
using namespace std::chrono_literals;

using test::BatchPath;

TEST(RequestFrameTest, FramesARequestFromItsBytesAlone) {
  using S = RequestFrame::State;
  const std::string head = "POST /v1/auth/anonymous HTTP/1.1\r\nHost: x\r\n";
  const std::string whole = head + "Content-Length: 2\r\n\r\n{}";
  struct Case {
    const char* Name;
    std::string Bytes;
    S Kind;
    // Compared only for Complete cases, so the other rows leave it at 0. It counts bytes up to the
    // end of the body: the row with bare line feeds has 16 + 18 + 1 bytes of headers and 2 of
    // body, hence 37.
    size_t End = 0;
  } cases[] = {
      {"a whole request", whole, S::Complete, whole.size()},
      {"a whole request and the start of the next", whole + "POST /", S::Complete, whole.size()},
      {"line ends without carriage returns", "POST / HTTP/1.1\nContent-Length: 2\n\n{}", S::Complete, 37},
      {"a bodiless GET", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", S::Complete, 27},
      {"headers under way", head + "Content-Le", S::Incomplete},
      {"a body under way", head + "Content-Length: 10\r\n\r\n{\"a\"", S::Body},
      {"a chunked body", head + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", S::Unframed},
      {"chunks and a length", head + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}",
       S::Unframed},
      {"a POST without a length", head + "\r\n{}", S::Unframed},
      {"a length over the limit", head + "Content-Length: 1025\r\n\r\n", S::Unframed},
      {"a signed length", head + "Content-Length: +2\r\n\r\n{}", S::Unframed},
      {"two different lengths", head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", S::Unframed},
      {"a header block over the limit", head + "X-Filler: " + std::string(5000, 'a'), S::HeadersTooLarge},
  };
  for (const auto& c : cases) {
    // The header limit is 4096 and the body limit 1024, so the 5000-byte filler row breaks the
    // first and the declared length of 1025 breaks the second by one, before a single body byte
    // has come.
    RequestFrame frame = RequestFrame::Of(c.Bytes, 4096, 1024);
    EXPECT_EQ(frame.Kind, c.Kind) << c.Name;
    if (c.Kind == S::Complete) {
      EXPECT_EQ(frame.End, c.End) << c.Name;
    }
  }
  // No body byte follows the headers here, as a client that expects 100-continue may wait before
  // sending them. The frame must therefore be Body already, and the range it reports spans the
  // whole Expect line with its line end.
  std::string expecting = head + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n";
  RequestFrame frame = RequestFrame::Of(expecting, 4096, 1024);
  EXPECT_EQ(frame.Kind, S::Body);
  EXPECT_EQ(expecting.substr(frame.ExpectBegin, frame.ExpectEnd - frame.ExpectBegin),
            "Expect: 100-continue\r\n");
}

// A server with few workers and short timeouts, so hostile clients show quickly.
class HttpConnectionsTest : public ::testing::Test {
 protected:
  // Each call within one test opens the same database file, so a second Start after TearDown finds
  // the players and profiles of the first.
  void Start(HttpLimits limits) {
    _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "cloud.db", "planetbot", 9},
                                            test::TestRules());
    _server = std::make_unique<HttpServer>(*_module, limits);
    // Port 0 lets the system pick a free port, which is why clients ask the server for its port.
    ASSERT_TRUE(_server->Bind("127.0.0.1", 0));
    _server->Start();
  }

  static HttpLimits ShortLimits() {
    HttpLimits limits;
    limits.Workers = 2;
    limits.MaxConnections = 64;
    limits.RequestTimeout = 300ms;
    limits.IdleTimeout = 300ms;
    limits.WriteTimeout = 1s;
    limits.DrainTimeout = 200ms;
    return limits;
  }

  // The server was built on a reference to the module, so it has to stop and go first. The null
  // check and the resets let a test call this itself in mid-run and gtest call it again at the
  // end.
  void TearDown() override {
    if (_server) _server->Stop();
    _server.reset();
    _module.reset();
  }

  // A legitimate client that gives up after three seconds: well within the slow clients' time
  // where a test holds workers with them, and room enough for a loaded machine.
  httplib::Client Client() {
    httplib::Client client("127.0.0.1", _server->Port());
    client.set_connection_timeout(3);
    client.set_read_timeout(3);
    client.set_write_timeout(3);
    return client;
  }

  std::string SignUp() {
    auto res = Client().Post("/v1/auth/anonymous", "{}", "application/json");
    EXPECT_TRUE(res);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing answer becomes
    // an empty token, which callers can check.
    if (!res) return "";
    EXPECT_EQ(res->status, 200);
    return json::parse(res->body)["sessionToken"];
  }

  httplib::Result Batch(httplib::Client& client, const std::string& token, const json& commands) {
    return client.Post(BatchPath, {{"Authorization", "Bearer " + token}}, json{{"commands", commands}}.dump(),
                       "application/json");
  }

  // Members are destroyed in reverse order, so the directory outlives the module that keeps its
  // database there.
  test::TempDir _dir;
  test::ClockScope _clock;
  std::unique_ptr<CloudModule> _module;
  std::unique_ptr<HttpServer> _server;
};

TEST_F(HttpConnectionsTest, SlowAndIdleSocketsLeaveTheWorkersToLegitimateClients) {
  HttpLimits limits = ShortLimits();
  // The slow clients stay slow, not timed out, while the others are served: were they holding
  // the workers, a legitimate client would give up before the server let them go.
  limits.RequestTimeout = 6s;
  limits.IdleTimeout = 6s;
  Start(limits);
  std::vector<std::unique_ptr<test::RawConnection>> slow, idle;
  // Twenty slow and twenty idle sockets far outnumber the 2 workers but stay below the cap of 64,
  // so none is turned away for lack of a place.
  for (int i = 0; i < 20; ++i) {
    slow.push_back(std::make_unique<test::RawConnection>(_server->Port()));
    ASSERT_TRUE(slow.back()->Connected());
    // Half of them are still in their headers, half in their bodies.
    slow.back()->Send(i % 2 ? "POST /v1/auth/anonymous HTTP/1.1\r\nHost: x\r\nContent-Ty"
                            : "POST /v1/auth/anonymous HTTP/1.1\r\nContent-Type: application/json\r\n"
                              "Content-Length: 100\r\n\r\n{");
    idle.push_back(std::make_unique<test::RawConnection>(_server->Port()));
  }

  std::string token = SignUp();
  ASSERT_FALSE(token.empty());
  httplib::Client client = Client();
  for (int b = 0; b < 3; ++b) {
    // No drip completes a request: the header half never sends a blank line, and the body half
    // reaches 4 of its 100 announced bytes after three rounds.
    for (auto& s : slow) s->Send(" ");  // one more byte each: they drip
    auto res = Batch(client, token, json::array({Command(T::COLLECT_MATERIAL, "ARMOR", 1)}));
    ASSERT_TRUE(res) << "batch " << b << ": " << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
  }

  // In the end the slow ones are told so and every one is closed.
  for (auto& s : slow) {
    auto answer = s->ReadAnswer(12s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, 408);
    EXPECT_TRUE(s->WaitForClose(12s));
  }
  for (auto& i : idle) EXPECT_TRUE(i->WaitForClose(12s));
}

TEST_F(HttpConnectionsTest, ConnectionsBeyondTheCapAreRefusedUntilPlacesFree) {
  HttpLimits limits = ShortLimits();
  limits.MaxConnections = 4;
  Start(limits);
  std::vector<std::unique_ptr<test::RawConnection>> held;
  for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<test::RawConnection>(_server->Port()));
  // The first four must be adopted before the fifth comes: each one's answer shows it.
  for (auto& h : held) {
    h->Send("GET /v1/none HTTP/1.1\r\nHost: x\r\n\r\n");
    auto answer = h->ReadAnswer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, 404);
  }
  // This socket sends nothing; the 503 has to come on connecting alone.
  test::RawConnection refused(_server->Port());
  auto answer = refused.ReadAnswer();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Status, 503);
  EXPECT_TRUE(refused.WaitForClose());

  // Idle past their timeout, the four are closed, and a new client is served again.
  for (auto& h : held) EXPECT_TRUE(h->WaitForClose());
  EXPECT_FALSE(SignUp().empty());
}

TEST_F(HttpConnectionsTest, AHeaderBlockOverTheLimitIsRefused) {
  Start(ShortLimits());
  test::RawConnection connection(_server->Port());
  // The filler by itself is as long as the limit, so the request line before it takes the block
  // over. No blank line follows, so the refusal cannot depend on the headers ending.
  connection.Send("GET / HTTP/1.1\r\nX-Filler: " + std::string(HttpConnections::MaxHeaderBytes, 'a'));
  auto answer = connection.ReadAnswer();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Status, 431);
  EXPECT_TRUE(connection.WaitForClose());
}

TEST_F(HttpConnectionsTest, PipelinedRequestsAreAnsweredInOrder) {
  Start(ShortLimits());
  std::string token = SignUp();
  std::string body = json{{"commands", json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 2)})}}.dump();
  std::string request = test::RawRequest(
      BatchPath, "Authorization: Bearer " + token + "\r\nContent-Type: application/json\r\n", body);
  test::RawConnection connection(_server->Port());
  // All three requests go out before any answer is read. The commands carry no ids, so each copy
  // applies, and the running totals 2, 4 and 6 show the order in which they were handled.
  connection.Send(request + request + request);
  for (int i = 1; i <= 3; ++i) {
    auto answer = connection.ReadAnswer();
    ASSERT_TRUE(answer) << i;
    ASSERT_EQ(answer->Status, 200) << i;
    EXPECT_EQ(json::parse(answer->Body)["Materials"]["BootsMaterials"], 2 * i);
  }
}

TEST_F(HttpConnectionsTest, StopClosesWaitingSocketsAndARequestInItsTransactionEndsWhole) {
  HttpLimits limits = ShortLimits();
  limits.RequestTimeout = limits.IdleTimeout = 10s;  // what closes them here is the stop
  Start(limits);
  std::string token = SignUp();
  test::RawConnection dripping(_server->Port());
  dripping.Send("POST /v1/auth/anonymous HTTP/1.1\r\nHost: x\r\nCont");
  test::RawConnection idle(_server->Port());

  // The batch stops inside its transaction until its client has seen the drain end.
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> once{false};
  // Set after SignUp, so that the batch's commit is the one held. Later commits pass straight
  // through, since a second set_value on the promise would throw.
  _module->Store().SetBeforeCommit([&] {
    if (once.exchange(true)) return;
    entered.set_value();
    released.wait();
  });
  httplib::Result result{nullptr, httplib::Error::Unknown};
  std::thread client([&] {
    httplib::Client c("127.0.0.1", _server->Port());
    // Longer than the 200ms drain, so that the client's request fails by the server's cut and not
    // by its own timeout.
    c.set_read_timeout(10);
    result = Batch(
        c, token,
        json::array({Command(T::COLLECT_MATERIAL, "HELMET", 4), Command(T::COLLECT_MATERIAL, "JETPACK", 6)}));
  });
  ASSERT_EQ(entered.get_future().wait_for(10s), std::future_status::ready);
  pb::LogCapture log;
  std::thread stopper([&] { _server->Stop(); });
  EXPECT_TRUE(dripping.WaitForClose());
  EXPECT_TRUE(idle.WaitForClose());
  // The join comes before the release: were the transaction let go first, the answer might still
  // reach the client and the result would not be a failure. The join also makes it valid to read
  // result in this thread.
  client.join();  // the drain's end cuts its connection
  release.set_value();
  stopper.join();
  EXPECT_FALSE(result);
  EXPECT_TRUE(log.Contains("requests under way (1)")) << log.All();
  EXPECT_EQ(_server->OpenConnections(), 0u);

  // The transaction went on to its commit: the batch is there, whole.
  TearDown();
  // The new module has no commit hook and reads the profile from disk, so what the empty batch
  // returns is what was committed.
  Start(ShortLimits());
  httplib::Client again = Client();
  auto res = Batch(again, token, json::array());
  ASSERT_TRUE(res);
  json profile = json::parse(res->body);
  EXPECT_EQ(profile["Materials"]["HelmetMaterials"], 4);
  EXPECT_EQ(profile["Materials"]["JetpackMaterials"], 6);
}

}  // namespace
}  // namespace planetbot::cloud
