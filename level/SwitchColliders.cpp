/*
 * Holds two collider sets in opposite states and flips them on the take-off and landing events
 * while the component is enabled. Both sets change in one call, so they cannot drift apart here.
 */
#include "level/SwitchColliders.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "player/PlayerFlyState.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SwitchColliders);

void SwitchColliders::EnableColliders(const std::vector<pb::Handle<pb::Collider>>& colliders, bool enabled) {
  for (auto& h : colliders)
    if (auto* c = h.Get()) c->SetEnabled(enabled);
}

void SwitchColliders::OnEnable() {
  _onTakeOff = PlayerFlyState::OnJetpackTakeOff.Subscribe([this] { SetFlying(true); });
  _onLand = PlayerFlyState::OnJetpackLand.Subscribe([this] { SetFlying(false); });
}

void SwitchColliders::OnDisable() {
  _onTakeOff.Reset();
  _onLand.Reset();
}

void SwitchColliders::Start() {
  // Sets the grounded state whatever the content had enabled, since no landing event precedes the
  // first flight.
  SetFlying(false);
}

void SwitchColliders::SetFlying(bool flying) {
  EnableColliders(_jetpackColliders, flying);
  EnableColliders(_groundedColliders, !flying);
}

}  // namespace planetbot
