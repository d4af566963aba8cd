/*
 * Raises the priority of this object's virtual camera to 30, waits `_blendDuration` in a coroutine
 * and then invokes `OnOutroFinished`; with no camera found, the wait and the event still take
 * place.
 */
#include "level/OutroCamera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/VirtualCamera.h"

namespace planetbot {

PB_REGISTER_COMPONENT(OutroCamera);

namespace {
constexpr int OutroPriority = 30;
}

void OutroCamera::Awake() {
  _virtualCamera = GetGameObject().GetComponent<pb::VirtualCamera>();
}

void OutroCamera::PlayOutro() {
  StartCoroutine(OutroSteps());
}

pb::StepList OutroCamera::OutroSteps() {
  if (auto* camera = _virtualCamera.Get()) camera->SetPriority(OutroPriority);
  co_await pb::WaitForSeconds(_blendDuration);
  OnOutroFinished.Invoke();
}

}  // namespace planetbot
