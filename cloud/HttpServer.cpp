#include "cloud/HttpServer.h"

#include <httplib.h>

#include <chrono>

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

}  // namespace

HttpServer::HttpServer(CloudModule& module) : _module(module), _server(std::make_unique<httplib::Server>()) {
  Route();
}

HttpServer::~HttpServer() {
  Stop();
}

void HttpServer::Route() {
  httplib::Server& s = *_server;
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
           if (req.matches[2] != "ProcessBatch") return SendError(res, 404, "There is no such function.");
           Send(res, _module.ProcessBatchBody(BearerToken(req), req.body));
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
  _server->listen_after_bind();
}

void HttpServer::Start() {
  if (_port == 0) throw pb::InvalidOperationError("The cloud server cannot start before it is bound.");
  if (_thread.joinable()) throw pb::InvalidOperationError("The cloud server is already started.");
  _finished = false;
  _thread = std::thread([this] {
    _server->listen_after_bind();
    _finished = true;
  });
  // The socket already listens, so clients could connect now; waiting for the accept loop
  // makes a later Stop reach it instead of racing its start.
  while (!_server->is_running() && !_finished) std::this_thread::yield();
}

void HttpServer::Stop() {
  _server->stop();
  if (_thread.joinable()) _thread.join();
}

}  // namespace planetbot::cloud
