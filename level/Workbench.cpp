/*
 * Runs a workbench from approach to use. The trigger notes that the player is near, and the frame
 * update then drives the ring while the player stands still. A full ring hides the active look and
 * raises the used event; afterwards a selected upgrade shuts the bench and records the use, while
 * an abandoned one restores its look.
 */
#include "level/Workbench.h"

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "level/Gameplay.h"
#include "level/LevelMarkers.h"
#include "level/WorkbenchRing.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/MoveStick.h"
#include "player/PlayerControls.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Workbench);

void Workbench::Describe(pb::Fields<Workbench>& f) {
  f.Field("_modelActive", &Workbench::_modelActive)
      .Field("_modelInactive", &Workbench::_modelInactive)
      .Field("_groundParticles", &Workbench::_groundParticles);
}

WorkbenchRing* Workbench::Ring() const {
  return _ui.Get();
}

bool Workbench::Usable() const {
  auto* c = _collider.Get();
  return c && c->GetEnabled();
}

void Workbench::Awake() {
  _collider = GetGameObject().GetComponent<pb::BoxCollider>();
}

void Workbench::OnEnable() {
  _onGameReady = Gameplay::OnGameReady.Subscribe([this] { OnGameReady(); });
  _onUpgradeSelected =
      PlayerControls::OnUpgradeSelected.Subscribe([this](WorkbenchUpgrade) { OnUpgradeSelected(); });
  _onUpgradeAbandoned = PlayerControls::OnUpgradeAbandoned.Subscribe([this] { OnUpgradeAbandoned(); });
}

void Workbench::OnDisable() {
  _onGameReady.Reset();
  _onUpgradeSelected.Reset();
  _onUpgradeAbandoned.Reset();
}

void Workbench::Start() {
  if (auto* p = _groundParticles.Get()) p->Stop();
  ShowModel(true);
  // Without level markers no ring is made, and the update then returns at once, so the bench
  // cannot be used.
  if (auto* markers = LevelMarkers::Current()) _ui = &markers->SpawnWorkbenchUI();
}

void Workbench::ShowModel(bool active) {
  if (auto* m = _modelActive.Get()) m->SetActive(active);
  if (auto* m = _modelInactive.Get()) m->SetActive(!active);
}

void Workbench::OnGameReady() {
  if (auto* p = _groundParticles.Get()) p->Play();
}

void Workbench::Update() {
  auto* ui = _ui.Get();
  if (!ui) return;
  ui->SetWorkbenchPosition(GetTransform().GetPosition());
  // Walking counts like being away, so the player has to stop for the ring to run.
  if (!_proximity || MoveStick::Moving()) {
    ui->SetInteracting(false);
    return;
  }
  // A level equal to the unlock level is enough.
  if (PlayerLoadout::Instance().Level < UnlockLevel) {
    ui->ShowLocked();
    return;
  }
  ui->SetInteracting(true);
  if (!ui->Complete()) return;
  // Cleared so that one full ring raises the event once. Only entering the trigger sets it again,
  // so after abandoning an upgrade the player must step out and back in.
  _proximity = false;
  ui->SetInteracting(false);
  if (auto* p = _groundParticles.Get()) p->GetGameObject().SetActive(false);
  ShowModel(false);
  OnWorkbenchUsed.Raise();
}

void Workbench::OnUpgradeSelected() {
  // The collider doubles as the usable flag, and nothing in this class enables it again. It goes
  // off before the use is recorded, so a failed record does not reopen the bench.
  if (auto* c = _collider.Get()) c->SetEnabled(false);
  _proximity = false;
  try {
    PlayerLoot::Instance().UseWorkbench();
  } catch (const pb::InvalidOperationError& e) {
    pb::Log::Warning(std::string("Workbench use not recorded: ") + e.what());
  }
}

void Workbench::OnUpgradeAbandoned() {
  // Undoes what a full ring hid; the collider was left enabled then, so the bench is still usable.
  if (auto* p = _groundParticles.Get()) p->GetGameObject().SetActive(true);
  ShowModel(true);
}

void Workbench::OnTriggerEnter(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _proximity = true;
}

void Workbench::OnTriggerExit(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  _proximity = false;
  if (auto* ui = _ui.Get()) ui->HideLocked();
}

void Workbench::OnDestroy() {
  // The ring has its own object, made in Start for this bench, so it must be destroyed along with
  // it.
  if (auto* ui = _ui.Get()) ui->GetGameObject().Destroy();
}

}  // namespace planetbot
