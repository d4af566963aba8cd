#include "cloud/HttpConnections.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace planetbot::cloud {

using Clock = std::chrono::steady_clock;

struct HttpConnections::Connection {
  int Fd = -1;
  std::string Buffer;       // received and not yet consumed by the library
  size_t Read = 0;          // bytes of `Buffer` the library has consumed
  size_t End = 0;           // end of the request handed over; 0 when it has no frame
  Clock::time_point Since;  // idle since, or first byte of the pending request, or lingering since
  bool Pending = false;     // a request has begun to arrive
  bool Unframed = false;    // handed over before its body: answered, then closed
  bool PeerDone = false;    // the client has closed its side
  bool Lingering = false;   // answered and closing
  size_t Discarded = 0;     // bytes thrown away while lingering
  int Served = 0;
};

namespace {

constexpr size_t ReadChunk = 16 << 10;

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A send that never blocks, for the short canned answers of the poller; losing one to a full
// socket buffer is acceptable, the connection closes either way.
void SendNow(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

int MillisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<int64_t>(left, 0, 60000));
}

// Waits for `events` on `fd` until `deadline`; false on a timeout or an error.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    int n = ::poll(&p, 1, MillisecondsUntil(deadline));
    if (n > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
    if (n == 0 || errno != EINTR) return false;
  }
}

// The library reads and writes one request through this; the poller has already buffered the
// request, so reads past the buffer only happen for a request refused unread, and are bounded
// by the request's deadline.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(std::string& buffer, size_t& read, int fd, Clock::time_point readDeadline,
                   std::chrono::milliseconds writeTimeout)
      : _buffer(buffer), _read(read), _fd(fd), _readDeadline(readDeadline), _writeTimeout(writeTimeout) {}

  bool is_readable() const override { return _read < _buffer.size() || WaitFor(_fd, POLLIN, _readDeadline); }
  bool is_writable() const override { return WaitFor(_fd, POLLOUT, WriteDeadline()); }

  ssize_t read(char* ptr, size_t size) override {
    if (_read >= _buffer.size()) {
      if (!WaitFor(_fd, POLLIN, _readDeadline)) return -1;
      char chunk[ReadChunk];
      ssize_t n = ::recv(_fd, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n <= 0) return n;
      _buffer.append(chunk, static_cast<size_t>(n));
    }
    size_t n = std::min(size, _buffer.size() - _read);
    std::memcpy(ptr, _buffer.data() + _read, n);
    _read += n;
    return static_cast<ssize_t>(n);
  }

  // All or nothing: the library does not retry a short write of its status line.
  ssize_t write(const char* ptr, size_t size) override {
    Clock::time_point deadline = WriteDeadline();
    size_t written = 0;
    while (written < size) {
      ssize_t n = ::send(_fd, ptr + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        written += static_cast<size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        if (!WaitFor(_fd, POLLOUT, deadline)) return -1;
      } else {
        return -1;
      }
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
  socket_t socket() const override { return _fd; }

 private:
  // The write timeout runs from the answer's first byte, not from the request.
  Clock::time_point WriteDeadline() const {
    if (!_writeStarted) {
      _writeStarted = true;
      _writeDeadline = Clock::now() + _writeTimeout;
    }
    return _writeDeadline;
  }

  template <class F>
  void Address(F name, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = -1;
    if (name(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
      inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
      auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
      inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
      port = ntohs(v6->sin6_port);
    }
    ip = text;
  }

  std::string& _buffer;
  size_t& _read;
  int _fd;
  Clock::time_point _readDeadline;
  std::chrono::milliseconds _writeTimeout;
  mutable bool _writeStarted = false;
  mutable Clock::time_point _writeDeadline;
};

std::string CannedAnswer(int status, const char* reason, const char* message) {
  std::string body = std::string(R"({"error":")") + message + "\"}";
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

RequestFrame RequestFrame::Of(std::string_view bytes, size_t maxHeader, size_t maxBody) {
  RequestFrame frame;
  std::string_view method;
  std::optional<uint64_t> length;
  bool unframed = false;
  size_t at = 0;
  for (bool first = true;; first = false) {
    size_t eol = bytes.find('\n', at);
    if (eol == std::string_view::npos || eol >= maxHeader) {
      frame.Kind = bytes.size() >= maxHeader ? State::HeadersTooLarge : State::Incomplete;
      return frame;
    }
    std::string_view line = bytes.substr(at, eol - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t begin = at;
    at = eol + 1;
    if (first) {
      method = line.substr(0, line.find(' '));
      continue;
    }
    if (line.empty()) break;
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;  // the library refuses the request
    std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
    if (EqualsNoCase(name, "Transfer-Encoding")) {
      unframed = true;
    } else if (EqualsNoCase(name, "Content-Length")) {
      bool digits = !value.empty() && value.size() <= 18 &&
                    value.find_first_not_of("0123456789") == std::string_view::npos;
      uint64_t n = digits ? std::stoull(std::string(value)) : 0;
      if (!digits || (length && *length != n)) unframed = true;
      length = n;
    } else if (EqualsNoCase(name, "Expect") && EqualsNoCase(value, "100-continue")) {
      frame.ExpectBegin = begin;
      frame.ExpectEnd = at;
    }
  }
  // The library reads a POST without a length to the end of the connection; such a request is
  // refused before its body, like one sent in chunks or one too large to wait for.
  bool carriesBody = method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI";
  if (unframed || (!length && carriesBody) || (length && *length > maxBody)) {
    frame.Kind = State::Unframed;
    return frame;
  }
  size_t end = at + static_cast<size_t>(length.value_or(0));
  if (bytes.size() >= end) {
    frame.Kind = State::Complete;
    frame.End = end;
  } else {
    frame.Kind = State::Body;
  }
  return frame;
}

HttpConnections::HttpConnections(const HttpLimits& limits, size_t maxBodyBytes, Serve serve)
    : _limits(limits), _maxBodyBytes(maxBodyBytes), _serve(std::move(serve)) {
  if (_limits.Workers < 1 || _limits.MaxConnections < 1 || _limits.MaxRequestsPerConnection < 1)
    throw pb::ArgumentError("The HTTP limits need at least one worker, connection and request.");
}

HttpConnections::~HttpConnections() {
  Drain();
}

void HttpConnections::Open() {
  if (_poller.joinable()) throw pb::InvalidOperationError("The connections are already open.");
  _wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (_wake < 0) throw pb::InvalidOperationError("Cannot create the poller's wake-up event.");
  _stopping = _cut = _workersEnd = false;
  _poller = std::thread([this] { Poll(); });
  for (int i = 0; i < _limits.Workers; ++i) _workers.emplace_back([this] { Work(); });
}

void HttpConnections::Wake() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t ignored = ::write(_wake, &one, sizeof one);
}

void HttpConnections::Adopt(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (_open >= static_cast<size_t>(_limits.MaxConnections)) {
    SendNow(fd, CannedAnswer(503, "Service Unavailable", "The server has too many connections."));
    ::close(fd);
    pb::Log::Warning("Refused a connection: " + std::to_string(_limits.MaxConnections) +
                     " connections are open.");
    return;
  }
  auto c = std::make_unique<Connection>();
  c->Fd = fd;
  c->Since = Clock::now();
  ++_open;
  {
    std::lock_guard lock(_mutex);
    if (_stopping) {
      Close(std::move(c));
      return;
    }
    _incoming.push_back(std::move(c));
  }
  Wake();
}

void HttpConnections::Close(ConnectionPtr c) {
  // Counted out first, so a client that sees the close also finds its place free again.
  --_open;
  ::close(c->Fd);
}

void HttpConnections::Linger(Connection& c) {
  ::shutdown(c.Fd, SHUT_WR);
  c.Lingering = true;
  c.Buffer.clear();
  c.Read = 0;
  c.Since = Clock::now();
}

void HttpConnections::Refuse(Connection& c, int status, const char* message) {
  const char* reason = status == 408 ? "Request Timeout" : "Request Header Fields Too Large";
  SendNow(c.Fd, CannedAnswer(status, reason, message));
  pb::Log::Info("- - " + std::to_string(status) + " " + message);
  Linger(c);
}

HttpConnections::Step HttpConnections::Advance(Connection& c, bool readable, bool fresh) {
  Clock::time_point now = Clock::now();
  if (readable) {
    char chunk[ReadChunk];
    // Never more than one request's worth is held; a whole request is handed over well before.
    while (c.Lingering || c.Buffer.size() < MaxHeaderBytes + _maxBodyBytes) {
      ssize_t n = ::recv(c.Fd, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        if (c.Lingering) {
          c.Discarded += static_cast<size_t>(n);
          if (c.Discarded > 4 * _maxBodyBytes) return Step::Close;
        } else {
          c.Buffer.append(chunk, static_cast<size_t>(n));
        }
        continue;
      }
      if (n == 0) {
        c.PeerDone = true;
      } else if (errno == EINTR) {
        continue;
      } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return Step::Close;
      }
      break;
    }
  }
  if (c.Lingering) return c.PeerDone || now - c.Since >= LingerTime ? Step::Close : Step::Wait;
  if (c.Buffer.empty()) return c.PeerDone || now - c.Since >= _limits.IdleTimeout ? Step::Close : Step::Wait;
  if (!c.Pending) {
    c.Pending = true;
    c.Since = now;
  } else if (!readable && !fresh) {
    // Nothing new arrived: only the clock can have moved. Parsing every waiting request on every
    // wake-up would let many half-sent ones cost the poller a great deal.
    if (now - c.Since >= _limits.RequestTimeout) Refuse(c, 408, "The request did not arrive in time.");
    return Step::Wait;
  }
  RequestFrame frame = RequestFrame::Of(c.Buffer, MaxHeaderBytes, _maxBodyBytes);
  switch (frame.Kind) {
    case RequestFrame::State::Complete:
      c.End = frame.End;
      return Step::HandOver;
    case RequestFrame::State::Unframed:
      c.Unframed = true;
      c.End = 0;
      return Step::HandOver;
    case RequestFrame::State::HeadersTooLarge:
      Refuse(c, 431, "The request headers are too large.");
      return Step::Wait;
    case RequestFrame::State::Body:
      if (frame.ExpectEnd > frame.ExpectBegin) {
        // Answered here so the body can arrive while no worker waits for it; the line goes so
        // the library does not answer it a second time.
        c.Buffer.erase(frame.ExpectBegin, frame.ExpectEnd - frame.ExpectBegin);
        SendNow(c.Fd, "HTTP/1.1 100 Continue\r\n\r\n");
      }
      [[fallthrough]];
    case RequestFrame::State::Incomplete:
      if (c.PeerDone) return Step::Close;
      if (now - c.Since >= _limits.RequestTimeout) Refuse(c, 408, "The request did not arrive in time.");
      return Step::Wait;
  }
  return Step::Wait;
}

void HttpConnections::Poll() {
  std::vector<ConnectionPtr> waiting;
  std::vector<pollfd> fds;
  std::vector<ConnectionPtr> arrived;
  for (;;) {
    {
      std::lock_guard lock(_mutex);
      if (_stopping) break;
      arrived.swap(_incoming);
    }
    std::vector<ConnectionPtr> ready;
    // A connection given back may already hold its next request; one just accepted may not.
    for (auto& c : arrived) {
      Step step = Advance(*c, false, true);
      if (step == Step::HandOver)
        ready.push_back(std::move(c));
      else if (step == Step::Close)
        Close(std::move(c));
      else
        waiting.push_back(std::move(c));
    }
    arrived.clear();

    fds.assign(1, pollfd{_wake, POLLIN, 0});
    Clock::time_point next = Clock::now() + std::chrono::seconds(60);
    for (auto& c : waiting) {
      fds.push_back(pollfd{c->Fd, POLLIN, 0});
      auto limit = c->Lingering ? LingerTime : c->Pending ? _limits.RequestTimeout : _limits.IdleTimeout;
      next = std::min(next, c->Since + limit);
    }
    if (ready.empty()) {
      int n = ::poll(fds.data(), fds.size(), MillisecondsUntil(next));
      if (n < 0 && errno != EINTR)
        pb::Log::Error(std::string("Polling the connections failed: ") + strerror(errno));
      if (fds[0].revents & POLLIN) {
        uint64_t count;
        [[maybe_unused]] ssize_t ignored = ::read(_wake, &count, sizeof count);
      }
      std::vector<ConnectionPtr> still;
      for (size_t i = 0; i < waiting.size(); ++i) {
        Step step = Advance(*waiting[i], (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0, false);
        if (step == Step::HandOver)
          ready.push_back(std::move(waiting[i]));
        else if (step == Step::Close)
          Close(std::move(waiting[i]));
        else
          still.push_back(std::move(waiting[i]));
      }
      waiting.swap(still);
    }
    if (!ready.empty()) {
      std::lock_guard lock(_mutex);
      _busy += ready.size();
      for (auto& c : ready) _queue.push_back(std::move(c));
      _ready.notify_all();
    }
  }
  // Stopping: what waits for a request, or is half sent, is closed now.
  std::lock_guard lock(_mutex);
  for (auto& c : waiting) Close(std::move(c));
  for (auto& c : _incoming) Close(std::move(c));
  _incoming.clear();
}

bool HttpConnections::Run(Connection& c) {
  bool stopping;
  {
    std::lock_guard lock(_mutex);
    stopping = _stopping;
  }
  bool closeAfter = c.Unframed || c.PeerDone || stopping || ++c.Served >= _limits.MaxRequestsPerConnection;
  bool clientCloses = false;
  ConnectionStream stream(c.Buffer, c.Read, c.Fd, c.Since + _limits.RequestTimeout, _limits.WriteTimeout);
  bool written = false;
  try {
    written = _serve(stream, closeAfter, clientCloses);
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("A request failed outside its handler: ") + e.what());
  }
  // The frame, not the library, decides where the next request begins: a request refused
  // before its body was read leaves that body behind.
  c.Buffer.erase(0, std::max(c.Read, std::min(c.End, c.Buffer.size())));
  c.Read = c.End = 0;
  c.Pending = false;
  c.Since = Clock::now();
  return written && !closeAfter && !clientCloses;
}

void HttpConnections::Work() {
  for (;;) {
    ConnectionPtr c;
    {
      std::unique_lock lock(_mutex);
      _ready.wait(lock, [&] { return !_queue.empty() || _workersEnd; });
      if (_queue.empty()) return;
      c = std::move(_queue.front());
      _queue.erase(_queue.begin());
      if (_cut) {
        Close(std::move(c));
        --_busy;
        _idle.notify_all();
        continue;
      }
      _running.insert(c->Fd);
    }
    bool keep = Run(*c);
    {
      std::lock_guard lock(_mutex);
      _running.erase(c->Fd);
      if (_stopping) {
        Close(std::move(c));
      } else {
        if (!keep) Linger(*c);
        _incoming.push_back(std::move(c));
      }
      --_busy;
      _idle.notify_all();
    }
    Wake();
  }
}

void HttpConnections::Drain() {
  if (!_poller.joinable()) return;
  Clock::time_point deadline = Clock::now() + _limits.DrainTimeout;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  Wake();
  _poller.join();
  {
    std::unique_lock lock(_mutex);
    if (!_idle.wait_until(lock, deadline, [&] { return _busy == 0; })) {
      // Past the bound: cut the sockets, so a write to a client that does not read fails at
      // once. A handler inside its transaction still finishes it; its answer is lost.
      _cut = true;
      for (int fd : _running) ::shutdown(fd, SHUT_RDWR);
      pb::Log::Warning("The drain time ended with requests under way (" + std::to_string(_busy) +
                       "); their connections are cut.");
    }
    _workersEnd = true;
  }
  _ready.notify_all();
  for (auto& worker : _workers) worker.join();
  _workers.clear();
  ::close(_wake);
  _wake = -1;
}

}  // namespace planetbot::cloud
