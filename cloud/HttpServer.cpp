#include "cloud/HttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include "cloud/HttpConnections.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace planetbot::cloud {

namespace {

constexpr const char* JsonType = "application/json";

void Send(httplib::Response& res, const CloudResponse& answer) {
  res.status = answer.Status;
  res.set_content(answer.Body.dump(), JsonType);
}

void SendError(httplib::Response& res, int status, const std::string& message) {
  Send(res, CloudResponse::Error(status, message));
}

// Paths come from the client: logged short and printable. Tokens travel in headers and
// bodies, which are never logged.
std::string PrintablePath(const std::string& path) {
  std::string out;
  for (char ch : path.substr(0, 120)) out += (ch >= 0x20 && ch < 0x7f) ? ch : '?';
  if (path.size() > 120) out += "...";
  return out;
}

std::string BearerToken(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return {};
  return header.substr(prefix.size());
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trimmed(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t"), end = text.find_last_not_of(" \t");
  return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The checks that decide whether a body is read at all. They run before the library reads it:
// the library applies its size limit only to a Content-Length, inflates compressed bodies with
// no bound and parses form bodies under a limit of its own.
std::optional<CloudResponse> RefusedBody(const httplib::Request& req) {
  if (req.has_header("Transfer-Encoding"))
    return CloudResponse::Error(411, "The body must be sent with a Content-Length.");
  for (size_t i = 0; i < req.get_header_value_count("Content-Encoding"); ++i)
    if (Lower(Trimmed(req.get_header_value("Content-Encoding", i))) != "identity")
      return CloudResponse::Error(415, "The body must not be compressed.");
  if (!req.has_header("Content-Length")) {
    if (req.method == "POST" || req.method == "PUT" || req.method == "PATCH")
      return CloudResponse::Error(411, "The body must be sent with a Content-Length.");
    return std::nullopt;
  }
  std::string length = Trimmed(req.get_header_value("Content-Length"));
  if (length.empty() || length.size() > 18 || length.find_first_not_of("0123456789") != std::string::npos)
    return CloudResponse::Error(400, "The Content-Length is not valid.");
  uint64_t bytes = std::stoull(length);
  if (bytes > HttpServer::MaxBodyBytes) return CloudResponse::Error(413, "The body is larger than 1 MiB.");
  std::string type = req.get_header_value("Content-Type");
  if (bytes > 0 && Lower(Trimmed(type.substr(0, type.find(';')))) != JsonType)
    return CloudResponse::Error(415, "The body must be application/json.");
  return std::nullopt;
}

}  // namespace

// Runs every accepted connection through `HttpConnections` instead of the library's own
// thread-per-connection loop, which lets one slow client hold a worker for as long as it likes.
class HttpServer::Front final : public httplib::Server {
 public:
  explicit Front(const HttpLimits& limits)
      : _connections(limits, MaxBodyBytes, [this](httplib::Stream& stream, bool close, bool& closed) {
          return process_request(stream, close, closed, nullptr);
        }) {
    new_task_queue = [this] { return new AcceptQueue(*this); };
    // The accept loop looks for a stop this often, so a stop asked before it ran is not lost.
    set_idle_interval(0, 100000);
  }

  HttpConnections& Connections() { return _connections; }

  void RequestStop() {
    _stopRequested = true;
    stop();
  }

 private:
  class AcceptQueue final : public httplib::TaskQueue {
   public:
    explicit AcceptQueue(Front& front) : _front(front) {}
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
    void on_idle() override {
      if (_front._stopRequested) _front.stop();
    }

   private:
    Front& _front;
  };

  // Called on the accept thread for each new connection.
  bool process_and_close_socket(socket_t sock) override {
    _connections.Adopt(sock);
    return true;
  }

  HttpConnections _connections;
  std::atomic<bool> _stopRequested{false};
};

HttpServer::HttpServer(CloudModule& module, const HttpLimits& limits)
    : _module(module), _server(std::make_unique<Front>(limits)) {
  Route();
}

HttpServer::~HttpServer() {
  Stop();
}

void HttpServer::Route() {
  httplib::Server& s = *_server;
  s.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    auto refused = RefusedBody(req);
    if (!refused) return httplib::Server::HandlerResponse::Unhandled;
    Send(res, *refused);
    return httplib::Server::HandlerResponse::Handled;
  });
  // Never reached with the checks above; kept so the library's own reading is bounded too.
  s.set_payload_max_length(MaxBodyBytes);
  // Answers are small and written in pieces; without this, delayed acknowledgements add
  // tens of milliseconds to every call on a kept-alive connection.
  s.set_tcp_nodelay(true);

  s.Post("/v1/auth/anonymous", [this](const httplib::Request& req, httplib::Response& res) {
    // New players are bounded per client address (429 beyond the module's setting).
    Send(res, _module.SignInBody(req.body, req.remote_addr));
  });

  s.Post(R"(/v1/modules/([^/]+)/functions/([^/]+))",
         [this](const httplib::Request& req, httplib::Response& res) {
           if (req.matches[1] != _module.ModuleName()) return SendError(res, 404, "There is no such module.");
           if (req.matches[2] == "ProcessBatch")
             return Send(res, _module.ProcessBatchBody(BearerToken(req), req.body));
           if (req.matches[2] == "ValidatePurchase")
             return Send(res, _module.ValidatePurchaseBody(BearerToken(req), req.body));
           SendError(res, 404, "There is no such function.");
         });

  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 404) return SendError(res, 404, "There is no such resource.");
    if (res.status == 413) return SendError(res, 413, "The body is larger than 1 MiB.");
    SendError(res, res.status, "The request was refused.");
  });

  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    SendError(res, 500, "The request failed on the server.");
  });

  s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    pb::Log::Info(req.method + " " + PrintablePath(req.path) + " " + std::to_string(res.status) + " " +
                  std::to_string(res.body.size()) + " bytes");
  });
}

bool HttpServer::Bind(const std::string& host, int port) {
  if (port == 0) {
    int bound = _server->bind_to_any_port(host);
    if (bound <= 0) return false;
    _port = bound;
    return true;
  }
  if (!_server->bind_to_port(host, port)) return false;
  _port = port;
  return true;
}

void HttpServer::Listen() {
  if (_port == 0) throw pb::InvalidOperationError("The cloud server cannot listen before it is bound.");
  _server->Connections().Open();
  _server->listen_after_bind();
  _server->Connections().Drain();
}

size_t HttpServer::OpenConnections() const {
  return _server->Connections().OpenConnections();
}

void HttpServer::Start() {
  if (_port == 0) throw pb::InvalidOperationError("The cloud server cannot start before it is bound.");
  if (_thread.joinable()) throw pb::InvalidOperationError("The cloud server is already started.");
  _finished = false;
  _server->Connections().Open();
  _thread = std::thread([this] {
    _server->listen_after_bind();
    _server->Connections().Drain();
    _finished = true;
  });
  // The socket already listens, so clients could connect now; waiting for the accept loop
  // makes a later Stop reach it instead of racing its start.
  while (!_server->is_running() && !_finished) std::this_thread::yield();
}

void HttpServer::Stop() {
  _server->RequestStop();
  if (_thread.joinable()) _thread.join();
}

}  // namespace planetbot::cloud
