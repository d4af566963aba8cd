#include "hud/WorldWorkbenchUI.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldWorkbenchUI);

void WorldWorkbenchUI::Start() {
  WorldLockedRing<WorkbenchRing>::Start();
  if (auto* group = _lockedUI.Get()) group->GetGameObject().SetActive(false);
  // The workbench is locked only while the run's player level is 0 or below, so it always
  // unlocks at stage 1.
  if (auto* text = _lockedText.Get())
    text->Text = pb::Format::Pattern("Workbench unlocks<br>at stage {0}", 1);
}

void WorldWorkbenchUI::PlayLoadingStarted() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Workbench_Loading_Started();
}

void WorldWorkbenchUI::PlayLocked() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Workbench_Locked();
}

}  // namespace planetbot
