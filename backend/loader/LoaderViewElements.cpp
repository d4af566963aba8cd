/*
 * Registers the loader's elements as a component and turns a retry click into a message, so they
 * need no pointer to its handler.
 */
#include "backend/loader/LoaderViewElements.h"

#include "backend/loader/ILoaderViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LoaderViewElements);

void LoaderViewElements::ReportRetryClick() {
  GetGameObject().SendMessage<ILoaderViewEvents>([](ILoaderViewEvents& e) { e.OnRetryClick(); });
}

}  // namespace planetbot
