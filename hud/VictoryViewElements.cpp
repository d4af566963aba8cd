/*
 * Looks up the victory view's elements in its document and turns clicks on the open-chest button
 * into messages to its game object.
 */
#include "hud/VictoryViewElements.h"

#include "hud/IVictoryViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VictoryViewElements);

void VictoryViewElements::Awake() {
  auto root = FindRoot();
  FindShared(root, "victory-view", false, true);
  // The search starts under View, so FindShared has to come first.
  OpenChestButton = Find<pb::Button>(*View, "open-chest-button");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void VictoryViewElements::ListenToButtons() {
  _buttonListeners.push_back(OpenChestButton->OnClick.Subscribe([this](const pb::ClickEvent&) {
    GetGameObject().SendMessage<IVictoryViewEvents>([](IVictoryViewEvents& e) { e.OnOpenChestClick(); });
  }));
}

}  // namespace planetbot
