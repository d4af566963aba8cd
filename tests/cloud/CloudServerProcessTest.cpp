#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "CloudTestSupport.h"
#include "RawHttp.h"

extern char** environ;

namespace planetbot::cloud {
namespace {

using namespace std::chrono_literals;

// planetbot-cloud run as its own process, its log read from one pipe.
class CloudServerProcess {
 public:
  explicit CloudServerProcess(std::vector<std::string> args) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    args.insert(args.begin(), PLANETBOT_CLOUD_BINARY);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, PLANETBOT_CLOUD_BINARY, &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    _log = pipeFds[0];
  }
  ~CloudServerProcess() {
    if (_pid > 0 && !_reaped) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
    if (_log >= 0) ::close(_log);
  }

  bool Running() const { return _pid > 0; }
  void Signal(int signal) { ::kill(_pid, signal); }
  const std::string& Log() const { return _text; }

  /// Reads the log until it holds `text`; false when it did not within `timeout`.
  bool WaitForLog(const std::string& text, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (_text.find(text) == std::string::npos)
      if (!ReadSome(deadline)) return false;
    return true;
  }

  /// Waits for the process to end (its log closes); its exit status, or -1 after `timeout`.
  int WaitForExit(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!_ended)
      if (!ReadSome(deadline) && !_ended) return -1;
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  /// The port from the log line that announces the server.
  int Port() const {
    const std::string marker = "listening on http://127.0.0.1:";
    size_t at = _text.find(marker);
    return at == std::string::npos ? 0 : std::stoi(_text.substr(at + marker.size()));
  }

 private:
  bool ReadSome(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{_log, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[4096];
    ssize_t n = ::read(_log, chunk, sizeof chunk);
    if (n <= 0) {
      _ended = true;
      return false;
    }
    _text.append(chunk, static_cast<size_t>(n));
    return true;
  }

  pid_t _pid = -1;
  int _log = -1;
  std::string _text;
  bool _ended = false;
  bool _reaped = false;
};

TEST(CloudServerProcessTest, SigtermWithADrippingClientExitsWithinTheDrainTime) {
  test::TempDir dir;
  CloudServerProcess server({"--listen", "127.0.0.1:0", "--db", (dir / "cloud.db").string(),
                             "--drain-seconds", "1", "--workers", "2"});
  ASSERT_TRUE(server.Running());
  ASSERT_TRUE(server.WaitForLog(" with ", 20s)) << server.Log();
  ASSERT_GT(server.Port(), 0) << server.Log();

  test::RawConnection dripping(server.Port());
  ASSERT_TRUE(dripping.Connected());
  dripping.Send("POST /v1/auth/anonymous HTTP/1.1\r\nHost: x\r\n");
  dripping.Send("C");
  // The server has taken the connection in once it answers a request on another.
  test::RawConnection probe(server.Port());
  probe.Send("GET /v1/none HTTP/1.1\r\nHost: x\r\n\r\n");
  auto answer = probe.ReadAnswer();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Status, 404);

  server.Signal(SIGTERM);
  // The drain time is one second; the half-sent request must not hold the exit beyond it.
  EXPECT_EQ(server.WaitForExit(3s), 0) << server.Log();
  EXPECT_NE(server.Log().find("Stopping on SIGTERM."), std::string::npos) << server.Log();
  EXPECT_NE(server.Log().find("Stopped."), std::string::npos) << server.Log();
  EXPECT_TRUE(dripping.WaitForClose(1s));
}

}  // namespace
}  // namespace planetbot::cloud
