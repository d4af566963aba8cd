/*
 * Holds the one games service shared by the process, creating a `NoGamesService` whenever `Get`
 * finds the slot empty, also after `Set` with null.
 */
#include "platform/services/GamesService.h"

namespace pb {

namespace {
std::shared_ptr<IGamesService>& CurrentGamesService() {
  static std::shared_ptr<IGamesService> service;
  return service;
}
}  // namespace

IGamesService& GamesService::Get() {
  auto& service = CurrentGamesService();
  if (!service) service = std::make_shared<NoGamesService>();
  return *service;
}

void GamesService::Set(std::shared_ptr<IGamesService> service) {
  CurrentGamesService() = std::move(service);
}

}  // namespace pb
