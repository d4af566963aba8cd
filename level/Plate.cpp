/*
 * Feeds trigger contact and the move stick to a ring spawned in `Start`, and turns changes of the
 * ring's state into model swaps and static events. `Update` drives the ring first and then
 * compares its state with `_activated`, so one change raises one event. `SwitchOff` ends this for
 * good, removing collider and ring while the plate goes on counting as activated.
 */
#include "level/Plate.h"

#include "level/Gameplay.h"
#include "level/LevelMarkers.h"
#include "level/PlateRing.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/MoveStick.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Plate);

void Plate::Awake() {
  _collider = GetGameObject().GetComponent<pb::BoxCollider>();
}

void Plate::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { ShowModel(false); });
}

void Plate::OnDisable() {
  _onGameStart.Reset();
}

void Plate::Start() {
  if (auto* c = _collider.Get()) c->SetEnabled(true);
  auto* markers = LevelMarkers::Current();
  if (!markers) return;  // no marker layer loaded: the plate never turns on
  PlateRing& ring = markers->SpawnPlateUI();
  ring.SetSecondsToActivate(_secondsToActivate);
  ring.SetSecondsToDeactivate(_secondsToDeactivate);
  _ui = &ring;
}

bool Plate::Active() const {
  auto* ui = _ui.Get();
  return ui && ui->Active();
}

float Plate::Progress() const {
  auto* ui = _ui.Get();
  return ui ? ui->Progress() : 0;
}

void Plate::ShowModel(bool on) {
  if (auto* m = _modelOn.Get()) m->SetActive(on);
  if (auto* m = _modelOff.Get()) m->SetActive(!on);
}

void Plate::Update() {
  if (_off) return;
  auto* ui = _ui.Get();
  if (!ui) return;
  ui->SetPlatePosition(GetTransform().GetPosition());
  ui->SetInteracting(_proximity && !MoveStick::Moving());
  bool active = ui->Active();
  if (active == _activated) return;
  // Stored before the event: a `Section` handling it reads `Activated()` of its plates, this one
  // included, and may call `SwitchOff` from inside the raise.
  _activated = active;
  ShowModel(active);
  if (active)
    OnActivate.Raise(*this);
  else
    OnDeactivate.Raise(*this);
}

void Plate::SwitchOff() {
  if (_off) return;
  // Set before the event below, so a listener that calls `SwitchOff` again returns at once.
  _off = true;
  if (auto* c = _collider.Get()) pb::Object::Destroy(c);
  if (auto* ui = _ui.Get()) pb::Object::Destroy(&ui->GetGameObject());
  _proximity = false;
  // `Section` judges completion by this flag, so it has to stay true once the ring is gone.
  _activated = true;
  ShowModel(true);
  OnSwitchOff.Raise(*this);
}

void Plate::OnDestroy() {
  if (auto* ui = _ui.Get()) pb::Object::Destroy(&ui->GetGameObject());
}

void Plate::OnTriggerEnter(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _proximity = true;
}

void Plate::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _proximity = false;
}

}  // namespace planetbot
