#pragma once

#include <memory>

namespace pb {

/// The platform's social service (sign-in of the platform's games account, achievements).
/// On this machine a stand-in that only remembers that it was initialised.
class SocialService {
 public:
  static SocialService& Default();
  static void SetDefault(std::shared_ptr<SocialService> service);

  /// Starts the service; a second call does nothing.
  void Initialize();
  bool IsInitialized() const { return _initialized; }

 private:
  bool _initialized = false;
};

}  // namespace pb
