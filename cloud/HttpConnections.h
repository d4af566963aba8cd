#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cloud/CloudConfig.h"

namespace httplib {
class Stream;
}

namespace planetbot::cloud {

/// How much of a request has arrived, judged from its bytes alone.
struct RequestFrame {
  enum class State {
    Incomplete,       ///< the header block has not ended yet
    HeadersTooLarge,  ///< no end of the header block within the limit
    Body,             ///< headers complete, body still arriving
    Complete,         ///< the whole request is here: `End` bytes
    Unframed,         ///< no usable length (chunked, none on a POST, too large): refused unread
  };
  State Kind = State::Incomplete;
  size_t End = 0;  ///< for Complete: the request's length in bytes
  /// For Body: where the "Expect: 100-continue" line lies, to answer it here; empty when none.
  size_t ExpectBegin = 0, ExpectEnd = 0;

  /// `bytes` start with a request. Only a Content-Length frames a body; a body above `maxBody`
  /// is not waited for.
  static RequestFrame Of(std::string_view bytes, size_t maxHeader, size_t maxBody);
};

/// The server's connections, held so that slow or idle clients cost no worker: a poller thread
/// reads each request whole (headers and body, each with its bounds) before a worker of a fixed
/// pool runs it through `Serve`; kept-alive connections wait in the poller again. Connections
/// beyond `MaxConnections`, requests slower than `RequestTimeout` and header blocks beyond
/// `MaxHeaderBytes` are answered with a canned error and closed.
class HttpConnections {
 public:
  static constexpr size_t MaxHeaderBytes = 16 << 10;
  /// How long a connection closed by the server still drains what its client sends, so the
  /// client reads the answer before the close resets the connection.
  static constexpr std::chrono::milliseconds LingerTime{1000};

  /// Runs one request on the stream (the library's request processing); false when the
  /// answer could not be written. `connectionClosed` says the client asked to close.
  using Serve = std::function<bool(httplib::Stream&, bool closeConnection, bool& connectionClosed)>;

  HttpConnections(const HttpLimits& limits, size_t maxBodyBytes, Serve serve);
  ~HttpConnections();
  HttpConnections(const HttpConnections&) = delete;
  HttpConnections& operator=(const HttpConnections&) = delete;

  /// Starts the poller and the workers.
  void Open();
  /// Takes a connection just accepted (from the accept thread).
  void Adopt(int fd);
  /// Closes the connections that wait for a request, lets the requests under way finish for
  /// up to `DrainTimeout`, then cuts what is left and joins every thread. A request that is
  /// in its store transaction completes it (or rolls it back) before its thread ends.
  void Drain();

  /// Connections accepted and not yet closed.
  size_t OpenConnections() const { return _open; }

 private:
  struct Connection;
  using ConnectionPtr = std::unique_ptr<Connection>;
  enum class Step { Wait, HandOver, Close };

  void Poll();
  /// Reads what `readable` says has come, then judges the request; `fresh` for a connection
  /// just taken in or given back, whose buffer may already hold a request.
  Step Advance(Connection& c, bool readable, bool fresh);
  void Refuse(Connection& c, int status, const char* message);
  void Work();
  bool Run(Connection& c);
  void Linger(Connection& c);
  void Close(ConnectionPtr c);
  void Wake();

  HttpLimits _limits;
  size_t _maxBodyBytes;
  Serve _serve;

  std::mutex _mutex;
  std::condition_variable _ready;        // workers: `_queue` has work or they must end
  std::condition_variable _idle;         // Drain: a worker finished one connection
  std::vector<ConnectionPtr> _incoming;  // to the poller: accepted or given back
  std::vector<ConnectionPtr> _queue;     // to the workers: a whole request arrived
  std::set<int> _running;                // sockets a worker is on, cut when the drain ends
  size_t _busy = 0;                      // in `_queue` or with a worker
  bool _stopping = false;
  bool _cut = false;
  bool _workersEnd = false;
  std::atomic<size_t> _open{0};

  int _wake = -1;  // eventfd that wakes the poller
  std::thread _poller;
  std::vector<std::thread> _workers;
};

}  // namespace planetbot::cloud
