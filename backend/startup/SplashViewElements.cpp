/*
 * Passes retry clicks from the shared loading elements to the splash screen by messaging its own
 * object, without holding the receiver.
 */
#include "backend/startup/SplashViewElements.h"

#include "backend/startup/ISplashViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SplashViewElements);

void SplashViewElements::ReportRetryClick() {
  GetGameObject().SendMessage<ISplashViewEvents>([](ISplashViewEvents& e) { e.OnRetryClick(); });
}

}  // namespace planetbot
