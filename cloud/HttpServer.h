#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "cloud/CloudConfig.h"
#include "cloud/CloudModule.h"

namespace planetbot::cloud {

/// The cloud module over HTTP:
///   POST /v1/auth/anonymous                                  {} or {"sessionToken": "..."}
///   POST /v1/modules/{module}/functions/ProcessBatch         Bearer token, {"commands": [...]}
/// Bodies must be `application/json`, uncompressed, sent with a Content-Length and at most
/// 1 MiB (411, 415, 413 otherwise, before the body is read). Connections, workers and timeouts
/// are bounded by `HttpLimits`. One log line per request, never with a token.
class HttpServer {
 public:
  static constexpr size_t MaxBodyBytes = 1 << 20;

  explicit HttpServer(CloudModule& module, const HttpLimits& limits = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  /// Binds to `host`:`port` (port 0: any free port). False when the address cannot be bound.
  bool Bind(const std::string& host, int port);
  /// The bound port; 0 before `Bind`.
  int Port() const { return _port; }

  /// Serves on the calling thread until `Stop`.
  void Listen();
  /// Serves on a thread of its own; returns once the server accepts requests.
  void Start();
  /// Stops accepting, closes the connections that wait for a request, lets the requests under
  /// way finish for up to `HttpLimits::DrainTimeout` and closes the rest; `Listen` returns then.
  /// After `Start`, joins the thread. Safe from any thread, more than once.
  void Stop();

  /// Connections accepted and not yet closed.
  size_t OpenConnections() const;

 private:
  class Front;
  void Route();

  CloudModule& _module;
  std::unique_ptr<Front> _server;
  std::thread _thread;
  int _port = 0;
  std::atomic<bool> _finished{false};
};

}  // namespace planetbot::cloud
