#pragma once

#include "foundation/feedback/FeedbackEventTable.h"
#include "foundation/feedback/FeedbackPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"

namespace planetbot {

/// The level's gameplay feedback hub: one operation per named game event, each playing
/// that event's feedback player once. Gameplay code reaches it through `Instance` (the
/// latest created) and never plays sounds, effects or vibrations itself. The players are
/// set in the scene content; an event without one plays nothing.
class FeedbackEvents : public pb::Component {
 public:
  static FeedbackEvents* Instance() { return _instance.Get(); }

#define PLANETBOT_FEEDBACK_DECLARE(Op, Member) void Play_##Op();
  PLANETBOT_FEEDBACK_EVENTS(PLANETBOT_FEEDBACK_DECLARE)
#undef PLANETBOT_FEEDBACK_DECLARE

  /// The pickup sound for a bundle of `count` pieces: 5, 6 and 7 have their own, any other
  /// count plays the four-piece one.
  void Play_Loot_Collected(int count);
  /// Silent while a respawn runs (the robot is carried back, not falling).
  void Play_Player_Falling();
  void OnRespawnStart() {
    _respawning = true;
  }
  void OnRespawnFinish() {
    _respawning = false;
  }
  bool Respawning() const {
    return _respawning;
  }

  static void Describe(pb::Fields<FeedbackEvents>& f);

 protected:
  void Awake() override {
    _instance = this;
  }

 private:
  static void Play(const pb::Handle<FeedbackPlayer>& player);

  static inline pb::Handle<FeedbackEvents> _instance;

#define PLANETBOT_FEEDBACK_FIELD(Op, Member) pb::Handle<FeedbackPlayer> Member;
  PLANETBOT_FEEDBACK_EVENTS(PLANETBOT_FEEDBACK_FIELD)
#undef PLANETBOT_FEEDBACK_FIELD
  pb::Handle<FeedbackPlayer> _collect4;
  pb::Handle<FeedbackPlayer> _collect5;
  pb::Handle<FeedbackPlayer> _collect6;
  pb::Handle<FeedbackPlayer> _collect7;
  pb::Handle<FeedbackPlayer> _playerFalling;
  bool _respawning = false;
};

}  // namespace planetbot
