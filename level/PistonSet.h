#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/physics/BoxCollider.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

/// Pistons that slam shut and open again on a cycle. While they close their kill collider
/// (tagged "Piston") is a trigger that catches the robot; otherwise it is solid and blocks.
class PistonSet : public pb::Component {
 public:
  bool Playing() const { return _playing; }
  /// Starts the cycle; later calls do nothing while it runs.
  void Play();

  static void Describe(pb::Fields<PistonSet>& f) {
    f.Field("_pistons", &PistonSet::_pistons)
        .Field("_killCollider", &PistonSet::_killCollider)
        .Field("_minX", &PistonSet::_minX)
        .Field("_closeDuration", &PistonSet::_closeDuration)
        .Field("_closeEase", &PistonSet::_closeEase)
        .Field("_openDuration", &PistonSet::_openDuration)
        .Field("_openEase", &PistonSet::_openEase)
        .Field("_cooldown", &PistonSet::_cooldown)
        .Field("_feedbackTimeOffset", &PistonSet::_feedbackTimeOffset)
        .Field("_feedbackMaxDistanceFromPlayer", &PistonSet::_feedbackMaxDistanceFromPlayer);
    f.Method("Play", &PistonSet::Play);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  pb::StepList Cycle();
  pb::StepList Feedback();

  pb::Handle<pb::GameObject> _pistons;
  pb::Handle<pb::BoxCollider> _killCollider;
  float _minX = -5.5f;          ///< metres, local x of the open pistons
  float _closeDuration = 0.5f;  ///< seconds to close (to local x 0)
  pb::Ease _closeEase = pb::Ease::OutBounce;
  float _openDuration = 1;  ///< seconds to open
  pb::Ease _openEase = pb::Ease::InOutSine;
  float _cooldown = 1.75f;                   ///< seconds of pause when open
  float _feedbackTimeOffset = 0.175f;        ///< seconds from the start of a close to its feedback
  float _feedbackMaxDistanceFromPlayer = 9;  ///< metres; farther, the feedback stays silent
  bool _playing = false;
};

}  // namespace planetbot
