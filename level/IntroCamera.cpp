/*
 * Holds the opening view through a raised camera priority, then lowers it on request and waits out
 * the blend before reporting.
 */
#include "level/IntroCamera.h"

#include "backend/run/PlayerLoadout.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/VirtualCamera.h"

namespace planetbot {

PB_REGISTER_COMPONENT(IntroCamera);

namespace {
constexpr int IntroPriority = 20;
constexpr int HandedOverPriority = 0;
}  // namespace

void IntroCamera::Awake() {
  _virtualCamera = GetGameObject().GetComponent<pb::VirtualCamera>();
}

void IntroCamera::Start() {
  // The tutorial level has no intro: the camera keeps its scene priority.
  if (PlayerLoadout::Instance().Level > 0)
    if (auto* camera = _virtualCamera.Get()) camera->SetPriority(IntroPriority);
}

void IntroCamera::PlayIntro() {
  StartCoroutine(IntroSteps());
}

pb::StepList IntroCamera::IntroSteps() {
  // A missing camera skips only the priority change. The wait and the event still follow, so
  // listeners that depend on the intro's end are still told.
  if (auto* camera = _virtualCamera.Get()) camera->SetPriority(HandedOverPriority);
  co_await pb::WaitForSeconds(_blendDuration);
  OnIntroFinished.Invoke();
}

}  // namespace planetbot
