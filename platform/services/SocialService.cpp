/*
 * Shares one service through a lazily filled slot: Default creates an instance when the slot is
 * empty, and SetDefault replaces it.
 */
#include "platform/services/SocialService.h"

#include "platform/core/Log.h"

namespace pb {

namespace {
std::shared_ptr<SocialService>& CurrentSocialService() {
  static std::shared_ptr<SocialService> slot;
  return slot;
}
}  // namespace

SocialService& SocialService::Default() {
  if (!CurrentSocialService()) CurrentSocialService() = std::make_shared<SocialService>();
  return *CurrentSocialService();
}

void SocialService::SetDefault(std::shared_ptr<SocialService> service) {
  // Passing null empties the slot, so the next Default call makes a new, uninitialised service.
  CurrentSocialService() = std::move(service);
}

void SocialService::Initialize() {
  if (_initialized) return;
  _initialized = true;
  Log::Info("Social service initialised.");
}

}  // namespace pb
