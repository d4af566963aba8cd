#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace pb {
class VirtualCamera;
}

namespace planetbot {

class LevelLoader;
class Section;

/// Moves the follow camera's target after all other per-frame work: a point ahead of the
/// robot in the direction it moves or aims, held inside the current section's corridor.
class PlayerTracker : public pb::Component {
 public:
  void OnRespawnStart() { _respawn = true; }
  void OnRespawnFinish() {
    _warped = true;
    _respawn = false;
  }
  void OnObstacleEnter() { _obstacle = true; }
  void OnObstacleExit() { _obstacle = false; }

  pb::Vector3 GetOffsetVector() const;
  float GetCenterOffset(const Section& section) const;
  float GetCameraBounds(const Section& section) const;
  bool GetTopMargin(const Section& section, float& topMargin) const;

  static void Describe(pb::Fields<PlayerTracker>& f) {
    f.Field("LevelLoader", &PlayerTracker::_levelLoader)
        .Field("FollowCamera", &PlayerTracker::_followCamera)
        .Field("CameraOffset", &PlayerTracker::_cameraOffset)
        .Field("CameraBounds", &PlayerTracker::_cameraBounds)
        .Field("CameraTopMargin", &PlayerTracker::_cameraTopMargin);
    f.Method("OnRespawnStart", &PlayerTracker::OnRespawnStart)
        .Method("OnRespawnFinish", &PlayerTracker::OnRespawnFinish)
        .Method("OnObstacleEnter", &PlayerTracker::OnObstacleEnter)
        .Method("OnObstacleExit", &PlayerTracker::OnObstacleExit);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  pb::Handle<LevelLoader> _levelLoader;
  pb::Handle<pb::VirtualCamera> _followCamera;
  float _cameraOffset = 2.5f;  ///< metres ahead of the robot, >= 0
  float _cameraBounds = 5;     ///< metres, > 0; corridor half width unless the section sets one
  float _cameraTopMargin = 5;  ///< metres before an uncleared arena's exit link, >= 0
  bool _warped = false;
  bool _respawn = false;
  bool _obstacle = false;
  pb::Handle<pb::GameObject> _player;
  pb::Subscription _onPlayerSpawned;
  pb::Subscription _onPlayerDead;
};

}  // namespace planetbot
