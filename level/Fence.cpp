/*
 * Shows a barrier as closed or open by switching between two models. `Open` starts the flicker and
 * notifies the listeners at once, without waiting for it to end.
 */
#include "level/Fence.h"

#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Fence);

void Fence::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void Fence::OnDisable() {
  _onGameStart.Reset();
}

void Fence::SetState(bool on) {
  if (auto* model = _modelOn.Get()) model->SetActive(on);
  if (auto* model = _modelOff.Get()) model->SetActive(!on);
}

void Fence::Open() {
  SetState(false);
  StartCoroutine(Flicker());
  OnOpen.Invoke();
}

pb::StepList Fence::Flicker() {
  SetState(false);
  // Each round waits twice, so the defaults take 2 * 2 * 0.075 = 0.3 s and end on the open look.
  for (int i = 0; i < _aimAnimationRepeat; ++i) {
    co_await pb::WaitForSeconds(_aimAnimationInterval);
    SetState(true);
    co_await pb::WaitForSeconds(_aimAnimationInterval);
    SetState(false);
  }
}

}  // namespace planetbot
