#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace pb::test {

/// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "planetbot-services-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

/// One request as the test server saw it.
struct SeenRequest {
  std::string Path;
  std::string Authorization;
  std::string ContentType;
  std::string Body;
};

/// A tiny HTTP server on 127.0.0.1 at a free port, answering every POST with `Reply`.
class TestServer {
 public:
  using Reply = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit TestServer(Reply reply) : _reply(std::move(reply)) {
    _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(_mutex);
        _seen.push_back({request.path, request.get_header_value("Authorization"),
                         request.get_header_value("Content-Type"), request.body});
      }
      _reply(request, response);
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop that comes before the accept loop runs is lost and the join would hang, so the
    // server is not handed out before it runs (bounded, in case it never does).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  ~TestServer() {
    _server.stop();
    _thread.join();
  }

  int Port() const { return _port; }
  std::vector<SeenRequest> Seen() const {
    std::lock_guard lock(_mutex);
    return _seen;
  }

 private:
  Reply _reply;
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
  mutable std::mutex _mutex;
  std::vector<SeenRequest> _seen;
};

/// Steps frames until the task completes (its completion may come from another thread).
/// The wall-clock bound only keeps a broken test from hanging; nothing is timed by it.
template <class T>
bool Await(Engine& engine, const Task<T>& task) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
    engine.Step(1.0f / 60.0f);
    std::this_thread::yield();
  }
  return task.IsDone();
}

template <class T>
int ErrorKind(const Task<T>& task) {
  try {
    task.Result();
  } catch (const TaskError& e) {
    return e.Kind();
  } catch (...) {
    return -1;
  }
  return 0;
}

}  // namespace pb::test
