/*
 * Tests anonymous sign-in and the session file that lets the same player return on the next start.
 * A fake HTTP server hands out numbered players and sessions, and the fixture joins it to the real
 * client, backend and file. Making a second authentication object over the same folder plays the
 * part of a restart. The last tests replace the server with an in-process handler or use the token
 * file alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/CloudPlayerAuthentication.h"
#include "platform/services/HttpAuthenticationBackend.h"
#include "platform/services/InProcessAuthenticationBackend.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace pb {
namespace {

using Json = nlohmann::json;

// Reads the raw characters, so the closing newline is kept and can be compared. A missing file
// gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The mask drops the file type bits from st_mode. A failed stat gives 0, which cannot be mistaken
// for the expected 0600.
unsigned Permissions(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

/// A sign-in server that knows the sessions it handed out; `Forget` drops them all.
class FakeAuthServer {
 public:
  FakeAuthServer()
      : _server([this](const httplib::Request& request, httplib::Response& response) {
          Answer(request, response);
        }) {}
  int Port() const { return _server.Port(); }
  std::vector<test::SeenRequest> Seen() const { return _server.Seen(); }
  // The player counter is left alone, so the next new player is player-2 and can be told from the
  // first.
  void Forget() {
    std::lock_guard lock(_mutex);
    _sessions.clear();
  }
  void AnswerGarbage() { _garbage = true; }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    if (_garbage) {
      response.set_content("sessionToken=oops", "text/plain");
      return;
    }
    // Parsing without exceptions gives a discarded value for a bad body. contains is false for
    // that, so such a request is treated like one without a session.
    const Json body = Json::parse(request.body, nullptr, false);
    std::lock_guard lock(_mutex);
    std::string player;
    if (body.contains("sessionToken")) {
      auto it = _sessions.find(body["sessionToken"].get<std::string>());
      // An unknown session is refused and does not become a new player; making one takes a request
      // without a session.
      if (it == _sessions.end()) {
        response.status = 401;
        response.set_content(R"({"error":"unknown session"})", "application/json");
        return;
      }
      player = it->second;
    } else {
      // The counter is raised first, so the first player is player-1 with secret-session-1.
      player = "player-" + std::to_string(++_players);
      _sessions["secret-session-" + std::to_string(_players)] = player;
    }
    std::string token;
    // Looks the token up by player, which serves both branches: a new player gets the one just
    // stored, a returning player the same one as before. A player has one session, so there is one
    // match.
    for (auto& [t, p] : _sessions)
      if (p == player) token = t;
    response.set_content(Json{{"playerId", player}, {"sessionToken", token}}.dump(), "application/json");
  }

  // Guards the sessions and the counter, which request handlers and the test's own Forget both
  // touch.
  std::mutex _mutex;
  std::map<std::string, std::string> _sessions;
  int _players = 0;
  // Atomic because Answer reads it before taking the lock.
  std::atomic<bool> _garbage{false};
  // Declared last on purpose. Its handler uses the members above, so they must exist before it
  // starts and still exist while it stops.
  test::TestServer _server;
};

class CloudPlayerAuthenticationTest : public ::testing::Test {
 protected:
  // Every object made here uses the same token file. A second call assigns new subscriptions over
  // the old ones, but the counters keep counting.
  std::shared_ptr<CloudPlayerAuthentication> Make() {
    auto backend = std::make_shared<HttpAuthenticationBackend>(client);
    auto a = std::make_shared<CloudPlayerAuthentication>(backend, folder / "session_token");
    signedIn = a->OnSignedIn.Subscribe([this] { ++signedInCount; });
    expired = a->OnExpired.Subscribe([this] { ++expiredCount; });
    return a;
  }
  // Returns whether sign-in succeeded. A task that never finishes is recorded as a test failure by
  // the EXPECT.
  bool SignIn(CloudPlayerAuthentication& a) {
    Task<void> task = a.SignInAnonymouslyAsync();
    EXPECT_TRUE(test::Await(engine, task));
    return !task.IsFaulted();
  }

  LogCapture log;
  Engine engine;
  test::TempFolder folder;
  FakeAuthServer server;
  // Has to come after server, since its initialiser asks for the port.
  std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>("127.0.0.1", server.Port());
  Subscription signedIn, expired;
  int signedInCount = 0, expiredCount = 0;
};

TEST_F(CloudPlayerAuthenticationTest, FirstSignInMakesAPlayerAndKeepsTheSessionOwnerOnly) {
  auto a = Make();
  EXPECT_FALSE(a->SessionTokenExists());
  ASSERT_TRUE(SignIn(*a));
  EXPECT_TRUE(a->IsAuthorized());
  EXPECT_EQ(a->PlayerId(), "player-1");
  EXPECT_EQ(signedInCount, 1);
  EXPECT_EQ(server.Seen().at(0).Path, "/v1/auth/anonymous");
  // With no session kept, the request body is an empty object and names no session.
  EXPECT_EQ(Json::parse(server.Seen().at(0).Body), Json::object());
  EXPECT_EQ(ReadFile(folder / "session_token"), "secret-session-1\n");
  EXPECT_EQ(Permissions(folder / "session_token"), 0600u);
  EXPECT_EQ(a->AccessToken(), "secret-session-1");
}

TEST_F(CloudPlayerAuthenticationTest, TheNextStartSignsTheSamePlayerInWithTheKeptSession) {
  // The first object is released at the end of this statement, so the file is what carries the
  // session over to the next one.
  ASSERT_TRUE(SignIn(*Make()));
  auto next = Make();
  EXPECT_FALSE(next->IsAuthorized());
  EXPECT_TRUE(next->SessionTokenExists());
  ASSERT_TRUE(SignIn(*next));
  EXPECT_EQ(next->PlayerId(), "player-1");
  EXPECT_EQ(Json::parse(server.Seen().at(1).Body), (Json{{"sessionToken", "secret-session-1"}}));
}

TEST_F(CloudPlayerAuthenticationTest, ARefusedKeptSessionExpiresAndTheNextSignInMakesANewPlayer) {
  ASSERT_TRUE(SignIn(*Make()));
  server.Forget();
  auto next = Make();
  std::string failure;
  auto failed = next->OnSignInFailed.Subscribe([&](const std::string& error) { failure = error; });
  // Sign-in with the kept session fails instead of quietly making a new player, and deletes the
  // token. The second attempt therefore sends none and gets player-2.
  Task<void> task = next->SignInAnonymouslyAsync();
  ASSERT_TRUE(test::Await(engine, task));
  EXPECT_EQ(test::ErrorKind(task), static_cast<int>(AuthenticationErrorKind::Authentication));
  EXPECT_EQ(expiredCount, 1);
  EXPECT_FALSE(failure.empty());
  EXPECT_FALSE(next->SessionTokenExists());
  ASSERT_TRUE(SignIn(*next));
  EXPECT_EQ(next->PlayerId(), "player-2");
}

// The server answers 200 with text that is not JSON. That counts as a failed request, not a
// refused session, and no token file is written.
TEST_F(CloudPlayerAuthenticationTest, AnUnreadableAnswerIsAFailedRequest) {
  server.AnswerGarbage();
  auto a = Make();
  Task<void> task = a->SignInAnonymouslyAsync();
  ASSERT_TRUE(test::Await(engine, task));
  EXPECT_EQ(test::ErrorKind(task), static_cast<int>(AuthenticationErrorKind::Request));
  EXPECT_FALSE(a->IsAuthorized());
  EXPECT_FALSE(a->SessionTokenExists());
}

TEST_F(CloudPlayerAuthenticationTest, AnUnreachableServerIsAFailedRequest) {
  // Builds its own backend because the fixture's client points at the running server. The test
  // counts on nothing listening on port 1.
  auto backend = std::make_shared<HttpAuthenticationBackend>(std::make_shared<HttpClient>("127.0.0.1", 1));
  auto a = std::make_shared<CloudPlayerAuthentication>(backend, folder / "session_token");
  Task<void> task = a->SignInAnonymouslyAsync();
  ASSERT_TRUE(test::Await(engine, task));
  EXPECT_EQ(test::ErrorKind(task), static_cast<int>(AuthenticationErrorKind::Request));
}

// Goes through a first sign-in, a refused one and a fresh one, then searches for the prefix shared
// by all session tokens.
TEST_F(CloudPlayerAuthenticationTest, TheSessionNeverReachesTheLog) {
  ASSERT_TRUE(SignIn(*Make()));
  server.Forget();
  auto next = Make();
  SignIn(*next);
  SignIn(*next);
  EXPECT_EQ(log.All().find("secret-session"), std::string::npos) << log.All();
}

// Unlike a refused sign-in, SessionRejected keeps the token file. The player is signed out and the
// expiry event is raised, but the next sign-in can still try the old session.
TEST_F(CloudPlayerAuthenticationTest, RejectedSessionSignsOutButKeepsTheSessionForTheNextSignIn) {
  auto a = Make();
  ASSERT_TRUE(SignIn(*a));
  a->SessionRejected();
  EXPECT_FALSE(a->IsAuthorized());
  EXPECT_EQ(a->AccessToken(), "");
  EXPECT_EQ(expiredCount, 1);
  EXPECT_TRUE(a->SessionTokenExists());
}

TEST_F(CloudPlayerAuthenticationTest, GamesServiceCodesAreRefusedOnThisPlatform) {
  auto a = Make();
  Task<void> task = a->SignInWithGamesServiceAsync("code");
  // Refused at once, so there is no wait on the engine.
  ASSERT_TRUE(task.IsDone());
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_FALSE(a->IsAuthorized());
}

// The first call has no file to read and the second finds what the first one kept, so the handler
// sees no token and then its own.
TEST(InProcessAuthenticationTest, PassesTheKeptSessionToTheHandler) {
  Engine engine;
  test::TempFolder folder;
  std::vector<std::string> given;
  auto backend = std::make_shared<InProcessAuthenticationBackend>([&](const std::string& token) {
    given.push_back(token);
    if (!token.empty() && token != "in-process-secret")
      throw TaskError("Unknown session.", static_cast<int>(AuthenticationErrorKind::Authentication));
    return SignInAnswer{"local-player", "in-process-secret"};
  });
  auto a = std::make_shared<CloudPlayerAuthentication>(backend, folder / "session_token");
  ASSERT_FALSE(a->SignInAnonymouslyAsync().IsFaulted());
  auto next = std::make_shared<CloudPlayerAuthentication>(backend, folder / "session_token");
  ASSERT_FALSE(next->SignInAnonymouslyAsync().IsFaulted());
  EXPECT_EQ(given, (std::vector<std::string>{"", "in-process-secret"}));
  EXPECT_EQ(next->PlayerId(), "local-player");
}

// A player id without a session token is not accepted, even though the handler itself did not
// fail.
TEST(InProcessAuthenticationTest, AnIncompleteAnswerFails) {
  InProcessAuthenticationBackend backend([](const std::string&) { return SignInAnswer{"player", ""}; });
  Task<SignInAnswer> task = backend.SignInAnonymously("");
  EXPECT_EQ(test::ErrorKind(task), static_cast<int>(AuthenticationErrorKind::Request));
}

TEST(SessionTokenFileTest, ReplacesAReadableFileWithAnOwnerOnlyOne) {
  test::TempFolder folder;
  const auto path = folder / "session_token";
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // permissions change.
  std::ofstream(path) << "old\n";
  // Starts readable for everyone: Write has to end with 0600 even when a file with wider rights
  // already exists.
  std::filesystem::permissions(path, std::filesystem::perms(0644));
  SessionTokenFile file(path);
  ASSERT_TRUE(file.Write("new-secret"));
  EXPECT_EQ(Permissions(path), 0600u);
  EXPECT_EQ(file.Read().value_or(""), "new-secret");
  file.Delete();
  EXPECT_FALSE(file.Read().has_value());
}

// Covers a blank file, a space, 600 characters and a control byte. The last literal is split
// because the b of "byte" would otherwise be read as part of the hex escape.
TEST(SessionTokenFileTest, IgnoresContentThatIsNoToken) {
  test::TempFolder folder;
  const auto path = folder / "session_token";
  for (const std::string& content : {std::string(""), std::string("two words"), std::string(600, 'a'),
                                     std::string("bad\x01"
                                                 "byte")}) {
    std::ofstream(path, std::ios::trunc) << content;
    // A failure prints the length, as the content may be very long or unprintable.
    EXPECT_FALSE(SessionTokenFile(path).Read().has_value()) << content.size();
  }
}

}  // namespace
}  // namespace pb
