/*
 * Registers a component that hands each application pause or resume to the shared ad presenter.
 */
#include "backend/ads/AdManager.h"

#include "backend/ads/AdPresenter.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AdManager);

void AdManager::OnApplicationPause(bool paused) {
  AdPresenter::Instance().Pause(paused);
}

}  // namespace planetbot
