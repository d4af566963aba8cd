#include "level/RespawnPoint.h"

#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RespawnPoint);

void RespawnPoint::Respawn(pb::Transform& player) {
  pb::Vector3 position = GetTransform().GetPosition();
  pb::Quaternion rotation = pb::Quat::LookRotation(GetTransform().Forward());
  if (auto* movement = player.GetGameObject().GetComponent<PlayerMovement>())
    movement->RespawnToPoint(position, rotation);
  else
    player.SetPositionAndRotation(position, rotation);
}

void RespawnPoint::OnTriggerEnter(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  if (auto* gameplay = Gameplay::Instance()) gameplay->TrackRespawnPoint(*this);
}

}  // namespace planetbot
