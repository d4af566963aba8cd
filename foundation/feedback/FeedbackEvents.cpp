/*
 * Expands one event table into the Play_ operations and their reflected fields and methods, so a
 * table entry gets both at once. The operations end in the static Play, which resolves the handle
 * and hands over to the FeedbackPlayer. Loot and falling are written by hand because they choose
 * or withhold a player.
 */
#include "foundation/feedback/FeedbackEvents.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FeedbackEvents);

void FeedbackEvents::Play(const pb::Handle<FeedbackPlayer>& player) {
  if (FeedbackPlayer* p = player.Get()) p->Play();
}

#define PLANETBOT_FEEDBACK_DEFINE(Op, Member) \
  void FeedbackEvents::Play_##Op() {          \
    Play(Member);                             \
  }
PLANETBOT_FEEDBACK_EVENTS(PLANETBOT_FEEDBACK_DEFINE)
#undef PLANETBOT_FEEDBACK_DEFINE

void FeedbackEvents::Play_Loot_Collected(int count) {
  switch (count) {
    case 5:
      Play(_collect5);
      break;
    case 6:
      Play(_collect6);
      break;
    case 7:
      Play(_collect7);
      break;
    // Also takes counts outside 4 to 7: 3 and 12 both play _collect4.
    default:
      Play(_collect4);
      break;
  }
}

void FeedbackEvents::Play_Player_Falling() {
  // Set by OnRespawnStart and cleared by OnRespawnFinish, so a start without its finish keeps
  // falls silent.
  if (_respawning) return;
  Play(_playerFalling);
}

void FeedbackEvents::Describe(pb::Fields<FeedbackEvents>& f) {
// The reflected names are the table's own identifiers, so renaming an entry renames its field or
// method here too.
#define PLANETBOT_FEEDBACK_DESCRIBE(Op, Member) \
  f.Field(#Member, &FeedbackEvents::Member).Method("Play_" #Op, &FeedbackEvents::Play_##Op);
  PLANETBOT_FEEDBACK_EVENTS(PLANETBOT_FEEDBACK_DESCRIBE)
#undef PLANETBOT_FEEDBACK_DESCRIBE
  f.Field("_collect4", &FeedbackEvents::_collect4)
      .Field("_collect5", &FeedbackEvents::_collect5)
      .Field("_collect6", &FeedbackEvents::_collect6)
      .Field("_collect7", &FeedbackEvents::_collect7)
      .Field("_playerFalling", &FeedbackEvents::_playerFalling);
  f.Method("Play_Loot_Collected", &FeedbackEvents::Play_Loot_Collected)
      .Method("Play_Player_Falling", &FeedbackEvents::Play_Player_Falling)
      .Method("OnRespawnStart", &FeedbackEvents::OnRespawnStart)
      .Method("OnRespawnFinish", &FeedbackEvents::OnRespawnFinish);
}

}  // namespace planetbot
