/*
 * Runs HTTP POSTs one at a time on a worker thread. `Post` queues a request and returns its task;
 * `Run` takes requests in order and hands each to `Send`, which completes the task. The mutex
 * guards the queue and the stop flag.
 */
#include "platform/services/HttpClient.h"

#include <httplib.h>

#include <cmath>

namespace pb {

namespace {
void SetTimeout(float seconds, const std::function<void(time_t, time_t)>& set) {
  // Zero or less becomes one second. Otherwise the value is split into seconds and microseconds:
  // 2.5 gives 2 and 500000.
  const float s = seconds > 0 ? seconds : 1.0f;
  const auto whole = static_cast<time_t>(std::floor(s));
  set(whole, static_cast<time_t>((s - static_cast<float>(whole)) * 1e6f));
}
}  // namespace

HttpClient::HttpClient(std::string host, int port) : _host(std::move(host)), _port(port) {
  _worker = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(_mutex);
    // Set under the mutex, so the worker cannot miss it between testing its condition and going to
    // sleep.
    _stopping = true;
  }
  _wake.notify_all();
  // Once the worker has ended, the queue can be read without the lock.
  _worker.join();
  for (auto& request : _queue)
    request.Source.SetError("The request was dropped as its client was shut down.");
}

Task<HttpResponse> HttpClient::Post(std::string path, std::string body, std::string bearerToken) {
  // The timeouts are copied per request, so later changes to the fields do not affect queued ones.
  Request request{std::move(path),       std::move(body),    std::move(bearerToken),
                  ConnectTimeoutSeconds, ReadTimeoutSeconds, {}};
  // Taken before the request, and its source with it, is moved into the queue.
  Task<HttpResponse> task = request.Source.GetTask();
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(request));
  }
  _wake.notify_one();
  return task;
}

void HttpClient::Run() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      // Checked before the queue, so requests still waiting are left for the destructor to fail.
      if (_stopping) return;
      request = std::move(_queue.front());
      _queue.pop_front();
    }
    // Sent outside the lock, so `Post` does not wait for the network.
    Send(request);
  }
}

void HttpClient::Send(Request& request) {
  httplib::Client client(_host, _port);
  SetTimeout(request.ConnectTimeout, [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
  SetTimeout(request.ReadTimeout, [&](time_t s, time_t us) { client.set_read_timeout(s, us); });
  SetTimeout(request.ReadTimeout, [&](time_t s, time_t us) { client.set_write_timeout(s, us); });
  httplib::Headers headers;
  // Built by hand rather than through the client's auth helper so the token lives in this
  // request only and never in the client's state.
  if (!request.BearerToken.empty()) headers.emplace("Authorization", "Bearer " + request.BearerToken);
  httplib::Result result = client.Post(request.Path, headers, request.Body, "application/json");
  if (!result) {
    // Stored before the task completes, so code that sees the failure also sees the updated flag.
    _lastCallConnected = false;
    // The path is ours and carries no secret; the token never enters the message.
    request.Source.SetError("Could not reach " + _host + ":" + std::to_string(_port) + " (" +
                                httplib::to_string(result.error()) + ").",
                            ConnectionFailedKind);
    return;
  }
  _lastCallConnected = true;
  request.Source.SetResult(HttpResponse{result->status, result->body});
}

}  // namespace pb
