#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace planetbot::cloud::test {

/// A TCP proxy on the loopback address in front of the cloud server that can lose an answer the
/// way a phone leaving the network does: the request reaches the server, which runs the call
/// and answers, and the connection closes before a byte of the answer reaches the client.
class AnswerDroppingProxy {
 public:
  explicit AnswerDroppingProxy(int upstreamPort) : _upstreamPort(upstreamPort) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(_listener, 16);
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { Accept(); });
  }

  ~AnswerDroppingProxy() {
    _stopping = true;
    _acceptor.join();
    std::vector<std::thread> pumps;
    {
      std::lock_guard lock(_mutex);
      pumps.swap(_pumps);
    }
    for (auto& pump : pumps) pump.join();
    close(_listener);
  }

  int Port() const { return _port; }
  /// Where the next connections go (a restarted server listens on a new port).
  void SetUpstream(int port) { _upstreamPort = port; }
  /// The answer to the next request whose first bytes hold `marker` never reaches the client.
  void DropNextAnswer(const std::string& marker) {
    std::lock_guard lock(_mutex);
    _dropMarker = marker;
  }
  /// Answers dropped so far.
  int Dropped() const { return _dropped; }

 private:
  // Polls wake up now and then only to see whether the proxy is stopping.
  static constexpr int PollMilliseconds = 20;

  void Accept() {
    while (!_stopping) {
      pollfd waiting{_listener, POLLIN, 0};
      if (poll(&waiting, 1, PollMilliseconds) <= 0) continue;
      int client = accept(_listener, nullptr, nullptr);
      if (client < 0) continue;
      std::lock_guard lock(_mutex);
      _pumps.emplace_back([this, client] { Pump(client); });
    }
  }

  void Pump(int client) {
    int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(_upstreamPort.load()));
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(server);
      close(client);
      return;
    }
    bool drop = false;
    bool first = true;
    char buffer[16384];
    while (!_stopping) {
      pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      if (poll(fds, 2, PollMilliseconds) <= 0) continue;
      if (fds[0].revents) {
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        if (first) {
          first = false;
          std::lock_guard lock(_mutex);
          if (!_dropMarker.empty() && std::string(buffer, n).find(_dropMarker) != std::string::npos) {
            drop = true;
            _dropMarker.clear();
          }
        }
        if (send(server, buffer, n, MSG_NOSIGNAL) != n) break;
      }
      if (fds[1].revents) {
        ssize_t n = recv(server, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        if (drop) {
          // The server has answered, so the call ran to its end; the client sees a closed line.
          ++_dropped;
          break;
        }
        if (send(client, buffer, n, MSG_NOSIGNAL) != n) break;
      }
    }
    close(server);
    close(client);
  }

  int _listener = -1;
  int _port = 0;
  std::atomic<int> _upstreamPort;
  std::atomic<bool> _stopping{false};
  std::atomic<int> _dropped{0};
  std::string _dropMarker;
  std::mutex _mutex;
  std::vector<std::thread> _pumps;
  std::thread _acceptor;
};

}  // namespace planetbot::cloud::test
