/*
 * Turns standing still inside the trigger into progress on a defuse ring. The trigger callbacks
 * keep _proximity, Update passes it to the ring together with the stick state, and a complete ring
 * defuses the bomb. The ring is a separate object, made in Start and destroyed with the bomb.
 */
#include "level/Bomb.h"

#include "level/BombRing.h"
#include "level/LevelMarkers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/PlayerInput.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Bomb);

void Bomb::Awake() {
  _collider = GetComponent<pb::BoxCollider>();
}

void Bomb::Start() {
  if (auto* particles = _groundParticles.Get()) particles->Play();
  if (auto* collider = _collider.Get()) collider->SetEnabled(true);
  auto* markers = LevelMarkers::Current();
  if (!markers) return;  // no marker layer loaded: the bomb cannot be defused
  BombRing& ui = markers->SpawnBombUI();
  ui.SetDefuseDuration(_defuseDuration);
  _ui = &ui;
}

void Bomb::Update() {
  BombRing* ui = _ui.Get();
  if (!ui) return;
  const bool standing = _proximity && !PlayerInput::Moving();
  ui->SetBombPosition(GetTransform().GetPosition());
  ui->SetInteracting(standing);
  if (standing && ui->Complete()) DefuseBomb();
}

void Bomb::DefuseBomb() {
  if (_defused) return;
  _defused = true;
  if (auto* collider = _collider.Get()) pb::Object::Destroy(collider);
  // Cleared by hand, because no exit event can be counted on once the collider is destroyed.
  // Update then reports no interaction, and _defused keeps OnTriggerEnter from setting it again.
  _proximity = false;
  if (auto* particles = _groundParticles.Get()) particles->Stop();
}

void Bomb::OnTriggerEnter(pb::Collider& other) {
  if (!_defused && other.GetGameObject().CompareTag("Player")) _proximity = true;
}

void Bomb::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _proximity = false;
}

void Bomb::OnDestroy() {
  if (auto* ui = _ui.Get()) ui->GetGameObject().Destroy();
}

}  // namespace planetbot
