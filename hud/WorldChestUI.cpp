/*
 * Supplies the feedback cues that the shared ring asks for when an interaction begins and when the
 * locked label appears; without a FeedbackEvents instance both stay silent.
 */
#include "hud/WorldChestUI.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldChestUI);

void WorldChestUI::PlayLoadingStarted() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Workbench_Loading_Started();
}

void WorldChestUI::PlayLocked() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Workbench_Locked();
}

}  // namespace planetbot
