#pragma once

#include <memory>
#include <string>

namespace pb {
class HttpClient;
}

namespace planetbot {

namespace cloud {
class CloudModule;
}

/// The cloud backend the game plays against, bound into the platform's sign-in and cloud
/// function services for the life of the object: the game's own cloud module in this process
/// (on "cloud.db" in the data directory), or a running planetbot-cloud server over HTTP; and
/// the sandbox in-app store, signing with the receipt key of the environment or data directory.
/// Create it before the engine and destroy it after.
class GameServices {
 public:
  /// `cloudUrl` empty: the embedded module. Otherwise "http://HOST:PORT" of a server on this
  /// machine; anything else raises an `ArgumentError` naming the problem.
  explicit GameServices(const std::string& cloudUrl);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  /// Splits "http://HOST:PORT"; false for another scheme, a missing or bad port, or a host that
  /// is not this machine's loopback (the session token travels in the clear over plain HTTP).
  static bool ParseCloudUrl(const std::string& url, std::string& host, int& port, std::string& problem);

 private:
  void UseSandboxStore();
  void UseEmbeddedModule();
  void UseServer(const std::string& host, int port);

  std::unique_ptr<cloud::CloudModule> _module;
  std::shared_ptr<pb::HttpClient> _client;
};

}  // namespace planetbot
