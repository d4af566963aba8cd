// planetbot-cloud: the game's cloud module served over HTTP.
//
//   planetbot-cloud [--listen HOST:PORT] [--db FILE] [--module NAME] [--signups-per-minute N]
//                   [--workers N] [--max-connections N] [--drain-seconds S]
//                   [--receipt-key-file FILE]
//
// Binds 127.0.0.1:8080 unless told otherwise and stops on SIGTERM or SIGINT, giving the
// requests under way up to the drain time to finish.

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "cloud/CloudModule.h"
#include "cloud/HttpServer.h"
#include "platform/core/Log.h"
#include "platform/core/PurchaseReceipt.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: planetbot-cloud [--listen HOST:PORT] [--db FILE] [--module NAME] "
               "[--signups-per-minute N]\n"
               "                       [--workers N] [--max-connections N] [--drain-seconds S]\n"
               "                       [--receipt-key-file FILE]\n");
}

// A whole number from `low` to `high`, digits only.
bool ParseCount(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

bool ParseListen(const std::string& text, std::string& host, int& port) {
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  std::string digits = text.substr(colon + 1);
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  port = std::stoi(digits);
  return port <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = 8080;
  planetbot::cloud::CloudModule::Options options;
  planetbot::cloud::HttpLimits limits;
  std::string receiptKeyFile;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) {
      Usage();
      return 2;
    }
    std::string value = argv[++i];
    if (arg == "--listen") {
      if (!ParseListen(value, host, port)) {
        std::fprintf(stderr, "planetbot-cloud: --listen takes HOST:PORT, not \"%s\".\n", value.c_str());
        return 2;
      }
    } else if (arg == "--db") {
      options.DatabaseFile = value;
    } else if (arg == "--receipt-key-file") {
      receiptKeyFile = value;
    } else if (arg == "--module") {
      options.ModuleName = value;
    } else if (arg == "--signups-per-minute") {
      if (value.empty() || value.size() > 6 || value.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "planetbot-cloud: --signups-per-minute takes a whole number, not \"%s\".\n",
                     value.c_str());
        return 2;
      }
      options.SignUpsPerMinute = std::stoi(value);
    } else if (arg == "--workers" || arg == "--max-connections" || arg == "--drain-seconds") {
      int n = 0;
      bool workers = arg == "--workers", connections = arg == "--max-connections";
      if (!ParseCount(value, workers || connections ? 1 : 0, workers ? 256 : connections ? 100000 : 600, n)) {
        std::fprintf(stderr, "planetbot-cloud: %s does not take \"%s\".\n", arg.c_str(), value.c_str());
        return 2;
      }
      if (workers)
        limits.Workers = n;
      else if (connections)
        limits.MaxConnections = n;
      else
        limits.DrainTimeout = std::chrono::seconds(n);
    } else {
      Usage();
      return 2;
    }
  }

  // Signals are taken by one waiting thread rather than a handler, so stopping the server
  // runs as ordinary code. Block them before any other thread exists so all inherit the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    // The key is a setting read from the environment or a file, never from the command line,
    // where every user of the machine could read it.
    options.ReceiptKey = pb::ReceiptKey::Load(receiptKeyFile);
    planetbot::cloud::CloudModule module(options);
    planetbot::cloud::HttpServer server(module, limits);
    if (!server.Bind(host, port)) {
      pb::Log::Error("Cannot listen on " + host + ":" + std::to_string(port) + ".");
      return 1;
    }
    pb::Log::Info("Cloud module \"" + module.ModuleName() + "\" listening on http://" + host + ":" +
                  std::to_string(server.Port()) + " with " + module.Store().File().string() + ".");
    std::atomic<bool> served{false};
    std::atomic<bool> stopping{false};
    std::thread waiter([&] {
      int signal = 0;
      sigwait(&stopSignals, &signal);
      stopping = true;
      if (served) return;
      pb::Log::Info(std::string("Stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + ".");
      server.Stop();
    });
    server.Listen();
    served = true;
    if (!stopping) pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    pb::Log::Info("Stopped.");
    return 0;
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("planetbot-cloud: ") + e.what());
    return 1;
  }
}
