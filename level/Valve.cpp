/*
 * Switches one box collider between solid and trigger and decides when the player has got through.
 * Leaving the trigger, or landing from a flight outside it, runs the same pass test, which
 * succeeds once until a respawn re-arms the valve. The player is known from its spawn event, so
 * neither path tests anything before that.
 */
#include "level/Valve.h"

#include "level/Fence.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/Player.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Valve);

void Valve::Awake() {
  _collider = GetGameObject().GetComponent<pb::BoxCollider>();
  _fence = GetGameObject().GetComponent<Fence>();
}

void Valve::OnEnable() {
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& p) { _player = &p; });
  _onJetpackLand = PlayerFlyState::OnJetpackLand.Subscribe([this] {
    // While the player is still inside the trigger, the test is left to the exit.
    if (auto* p = _player.Get(); p && !_playerTrigger) TestPass(*p);
  });
}

void Valve::OnDisable() {
  _onPlayerSpawned.Reset();
  _onJetpackLand.Reset();
}

void Valve::SetSolid(bool solid) {
  if (auto* c = _collider.Get()) c->IsTrigger = !solid;
}

void Valve::Open() {
  if (_passed) return;
  // The level controller opens every valve again after each pass and clear; the fence
  // opens with the gate, not with each of those calls.
  auto* c = _collider.Get();
  // Read before the collider changes, so the fence opens only on the step from solid to passable;
  // without a collider there is no state to compare and each call opens it.
  bool wasSolid = c && !c->IsTrigger;
  SetSolid(false);
  if (auto* fence = _fence.Get(); fence && (wasSolid || !c)) fence->Open();
}

void Valve::OnRespawn() {
  _passed = false;
  Open();
}

bool Valve::IsInFront(const pb::Transform& target) const {
  pb::Vector3 offset = target.GetPosition() - GetTransform().GetPosition();
  if (pb::Vec3::Magnitude(offset) <= 0.00001f) return false;
  pb::Vector3 flat{offset.x, 0, offset.z};
  // Height is ignored: with forward (0, 0, 1), an offset of (3, 5, 2) gives 2 and counts as in
  // front, while exactly beside the valve gives 0 and does not.
  return pb::Vec3::Dot(flat, GetTransform().Forward()) > 0;
}

void Valve::TestPass(Player& player) {
  if (_passed) return;
  auto* movement = player.GetGameObject().GetComponent<PlayerMovement>();
  if (movement && movement->IsBelowFallThreshold()) return;
  if (!IsInFront(player.GetTransform())) return;
  if (_closeOnPass) SetSolid(true);
  // Set before the events are raised, so a listener that calls Open leaves the closed gate alone.
  _passed = true;
  OnPassed.Invoke();
  OnValvePassed.Raise(*this);
}

void Valve::OnTriggerEnter(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  _playerTrigger = true;
  OnEnter.Invoke();
}

void Valve::OnTriggerExit(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  _playerTrigger = false;
  OnExit.Invoke();
  if (auto* p = _player.Get()) TestPass(*p);
}

}  // namespace planetbot
