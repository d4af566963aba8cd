#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace planetbot::cloud::test {

/// The route of the batch function.
inline const std::string BatchPath = "/v1/modules/planetbot/functions/ProcessBatch";

/// One answer as it came over the wire.
struct RawAnswer {
  int Status = 0;
  std::string Head;  ///< status line and headers
  std::string Body;
};

/// A loopback connection that sends exactly the bytes it is given: requests no HTTP client
/// would send, sent as slowly or as partly as a hostile client sends them. Every wait on it is
/// bounded.
class RawConnection {
 public:
  explicit RawConnection(int port) {
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(_fd);
      _fd = -1;
    }
  }
  ~RawConnection() {
    if (_fd >= 0) ::close(_fd);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return _fd >= 0; }

  /// Sends all of `bytes`; false once the server has closed the connection.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  void CloseWrite() { ::shutdown(_fd, SHUT_WR); }

  /// The next answer (a 100 Continue is passed over unless `passContinue` is false); empty
  /// when none came within `timeout` or the connection closed first.
  std::optional<RawAnswer> ReadAnswer(std::chrono::milliseconds timeout = std::chrono::seconds(5),
                                      bool passContinue = true) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      size_t headEnd = _pending.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        RawAnswer answer;
        answer.Head = _pending.substr(0, headEnd);
        answer.Status = std::stoi(answer.Head.substr(9, 3));
        size_t length = 0;
        size_t at = Lower(answer.Head).find("\r\ncontent-length:");
        if (at != std::string::npos) length = std::stoul(answer.Head.substr(at + 17));
        if (_pending.size() >= headEnd + 4 + length) {
          answer.Body = _pending.substr(headEnd + 4, length);
          _pending.erase(0, headEnd + 4 + length);
          if (answer.Status == 100 && passContinue) continue;
          return answer;
        }
      }
      if (!Receive(deadline)) return std::nullopt;
    }
  }

  /// Whether the server closed the connection within `timeout`; what it sent is dropped.
  bool WaitForClose(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Receive(deadline)) _pending.clear();
    return _closed;
  }

 private:
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  // False on a timeout, and when the connection is closed or reset.
  bool Receive(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{_fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[16384];
    ssize_t n = ::recv(_fd, chunk, sizeof chunk, 0);
    if (n <= 0) {
      _closed = true;
      return false;
    }
    _pending.append(chunk, static_cast<size_t>(n));
    return true;
  }

  int _fd = -1;
  std::string _pending;
  bool _closed = false;
};

/// A request with the given head lines (no final empty line) and body, framed by a
/// Content-Length unless the head says otherwise.
inline std::string RawRequest(const std::string& path, const std::string& headers, const std::string& body,
                              bool withLength = true) {
  std::string out = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers;
  if (withLength) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return out + "\r\n" + body;
}

}  // namespace planetbot::cloud::test
