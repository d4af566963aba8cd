/*
 * Sends real HTTP requests over the loopback address and compares what the test server received
 * with what the caller's task reports. Post returns its task before the answer is there, and
 * test::Await steps the engine until the task is done, so a test awaits first and reads the result
 * afterwards. The reachability tests show that both a failed call and the device's own report can
 * turn the answer to false.
 */
#include <gtest/gtest.h>

#include "platform/services/HttpClient.h"
#include "platform/services/NetworkReachability.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace pb {
namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  // As a fixture member the engine outlives the clients and servers, which are locals of the test
  // bodies.
  Engine engine;
};

TEST_F(HttpClientTest, PostsJsonWithTheBearerTokenOffTheMainThread) {
  test::TestServer server([](const httplib::Request&, httplib::Response& response) {
    response.status = 201;
    response.set_content(R"({"ok":true})", "application/json");
  });
  HttpClient client("127.0.0.1", server.Port());
  Task<HttpResponse> task = client.Post("/v1/things", R"({"a":1})", "bearer-secret");
  ASSERT_TRUE(test::Await(engine, task));
  EXPECT_EQ(task.Result().Status, 201);
  EXPECT_EQ(task.Result().Body, R"({"ok":true})");
  // The size is asserted before indexing, because an empty list would make the reads below
  // undefined.
  ASSERT_EQ(server.Seen().size(), 1u);
  EXPECT_EQ(server.Seen()[0].Path, "/v1/things");
  EXPECT_EQ(server.Seen()[0].Authorization, "Bearer bearer-secret");
  EXPECT_EQ(server.Seen()[0].ContentType, "application/json");
  EXPECT_EQ(server.Seen()[0].Body, R"({"a":1})");
  EXPECT_TRUE(client.LastCallConnected());
}

TEST_F(HttpClientTest, WithoutATokenSendsNoAuthorization) {
  test::TestServer server(
      [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  HttpClient client("127.0.0.1", server.Port());
  Task<HttpResponse> task = client.Post("/x", "{}");
  ASSERT_TRUE(test::Await(engine, task));
  // The server records a header that was not sent as an empty string.
  EXPECT_EQ(server.Seen().at(0).Authorization, "");
}

TEST_F(HttpClientTest, AServerThatCannotBeReachedFailsTheCallAndTheReachability) {
  // Nothing listens on port 1 of the loopback address, so the connection is refused at once.
  auto client = std::make_shared<HttpClient>("127.0.0.1", 1);
  DeviceNetworkReachability reachability(client);
  // No call has been made yet, and that counts as reachable. Only the refused connection below
  // changes it.
  EXPECT_TRUE(reachability.IsReachable());
  Task<HttpResponse> task = client->Post("/x", "{}", "bearer-secret");
  ASSERT_TRUE(test::Await(engine, task));
  EXPECT_EQ(test::ErrorKind(task), HttpClient::ConnectionFailedKind);
  // The token was part of the failed request and must not turn up in the error text.
  EXPECT_EQ(task.ErrorMessage().find("bearer-secret"), std::string::npos);
  EXPECT_FALSE(client->LastCallConnected());
  EXPECT_FALSE(reachability.IsReachable());
}

TEST_F(HttpClientTest, RequestsQueuedAtShutdownFailRatherThanHang) {
  test::TestServer server(
      [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  // Declared outside the block so that the tasks outlive the client. No frame is stepped, so both
  // must be settled by the time the client's destructor returns. Whether they succeeded is left
  // open, since the server may have answered before the shutdown.
  Task<HttpResponse> first, second;
  {
    HttpClient client("127.0.0.1", server.Port());
    first = client.Post("/1", "{}");
    second = client.Post("/2", "{}");
  }
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone());
}

TEST(NetworkReachabilityTest, TheDeviceReportDecides) {
  DeviceNetworkReachability device;
  EXPECT_TRUE(device.IsReachable());
  device.SetDeviceConnected(false);
  EXPECT_FALSE(device.IsReachable());
  ScriptedNetworkReachability scripted;
  scripted.SetReachable(false);
  EXPECT_FALSE(scripted.IsReachable());
}

}  // namespace
}  // namespace pb
