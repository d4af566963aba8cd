#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "cloud/CloudModule.h"

namespace httplib {
class Server;
}

namespace planetbot::cloud {

/// The cloud module over HTTP:
///   POST /v1/auth/anonymous                                  {} or {"sessionToken": "..."}
///   POST /v1/modules/{module}/functions/ProcessBatch         Bearer token, {"commands": [...]}
/// Bodies above 1 MiB are refused with 413. One log line per request, never with a token.
class HttpServer {
 public:
  static constexpr size_t MaxBodyBytes = 1 << 20;

  explicit HttpServer(CloudModule& module);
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
  /// Stops serving and, after `Start`, joins the thread. Safe from any thread, more than once.
  void Stop();

 private:
  void Route();

  CloudModule& _module;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
  std::atomic<bool> _finished{false};
};

}  // namespace planetbot::cloud
