/*
 * Keeps two flags, robot inside and jetpack in flight, and calls `Track` when the robot is inside
 * and not flying. That moment is either the entry on foot or the landing after an entry in the
 * air. `Respawn` is the way back and moves the robot to this point.
 */
#include "level/RespawnPoint.h"

#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RespawnPoint);

void RespawnPoint::OnEnable() {
  // The jetpack events are static, so a flight that starts far from this point counts here too.
  _onTakeOff = PlayerFlyState::OnJetpackTakeOff.Subscribe([this] { _jetpackActive = true; });
  _onLand = PlayerFlyState::OnJetpackLand.Subscribe([this] {
    _jetpackActive = false;
    if (_playerInside) Track();
  });
}

void RespawnPoint::OnDisable() {
  _onTakeOff.Reset();
  _onLand.Reset();
}

void RespawnPoint::Track() {
  if (auto* gameplay = Gameplay::Instance()) gameplay->TrackRespawnPoint(*this);
}

void RespawnPoint::Respawn(pb::Transform& player) {
  pb::Vector3 position = GetTransform().GetPosition();
  pb::Quaternion rotation = pb::Quat::LookRotation(GetTransform().Forward());
  if (auto* movement = player.GetGameObject().GetComponent<PlayerMovement>())
    movement->RespawnToPoint(position, rotation);
  else
    player.SetPositionAndRotation(position, rotation);
  OnRespawn.Invoke();
}

void RespawnPoint::OnTriggerEnter(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  // Noted in flight as well, so that a landing can find the robot inside.
  _playerInside = true;
  if (!_jetpackActive) Track();
}

void RespawnPoint::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _playerInside = false;
}

}  // namespace planetbot
