#include "platform/services/SocialService.h"

#include "platform/core/Log.h"

namespace pb {

namespace {
std::shared_ptr<SocialService>& Slot() {
  static std::shared_ptr<SocialService> slot;
  return slot;
}
}  // namespace

SocialService& SocialService::Default() {
  if (!Slot()) Slot() = std::make_shared<SocialService>();
  return *Slot();
}

void SocialService::SetDefault(std::shared_ptr<SocialService> service) {
  Slot() = std::move(service);
}

void SocialService::Initialize() {
  if (_initialized) return;
  _initialized = true;
  Log::Info("Social service initialised.");
}

}  // namespace pb
