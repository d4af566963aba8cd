#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Task.h"

namespace pb {

/// The answer of one HTTP request that reached the server.
struct HttpResponse {
  int Status = 0;
  std::string Body;
};

/// A JSON-over-HTTP client of one host. Requests run one after the other on a worker thread
/// owned by the client, so the main thread never blocks on the network; each completes an
/// awaited task. A request that cannot reach the server fails its task with the kind
/// `ConnectionFailedKind`; any status the server answers completes it with that status.
///
/// Destroying the client waits for the request in progress (bounded by the timeouts) and
/// fails the ones still queued.
class HttpClient {
 public:
  static constexpr int ConnectionFailedKind = 1;

  HttpClient(std::string host, int port);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  float ConnectTimeoutSeconds = 5;  ///< seconds, > 0
  float ReadTimeoutSeconds = 15;    ///< seconds, > 0

  /// POSTs `body` as JSON to `path`, with `bearerToken` as the Authorization bearer when not empty.
  Task<HttpResponse> Post(std::string path, std::string body, std::string bearerToken = {});

  /// False once a request could not reach the server; true again after one that did.
  bool LastCallConnected() const { return _lastCallConnected.load(); }
  const std::string& Host() const { return _host; }
  int Port() const { return _port; }

 private:
  struct Request {
    std::string Path;
    std::string Body;
    std::string BearerToken;
    float ConnectTimeout;
    float ReadTimeout;
    TaskSource<HttpResponse> Source;
  };

  void Run();
  void Send(Request& request);

  std::string _host;
  int _port;
  std::atomic<bool> _lastCallConnected{true};
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Request> _queue;
  bool _stopping = false;
  std::thread _worker;
};

}  // namespace pb
