#pragma once

#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The wreck of a destroyed enemy: it lies at least `_dissipateAfter` seconds, then on the
/// next kill of any enemy its parts shrink and sink one after another, and the wreck goes
/// once they all have. A part holding a ticking bomb is left alone and not waited for.
class DissipateParts : public pb::Component {
 public:
  void Play();
  /// Parts still dissipating; -1 until the dissipation has started.
  int Parts() const { return _parts; }

  static void Describe(pb::Fields<DissipateParts>& f) {
    f.Field("_model", &DissipateParts::_model)
        .Field("_dissipateAfter", &DissipateParts::_dissipateAfter)
        .Field("_minPartDelay", &DissipateParts::_minPartDelay)
        .Field("_maxPartDelay", &DissipateParts::_maxPartDelay)
        .Field("_dissipationDuration", &DissipateParts::_dissipationDuration)
        .Field("_dissipationDeltaY", &DissipateParts::_dissipationDeltaY);
    f.Method("Play", &DissipateParts::Play);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnEnemyDestroyed();

  pb::Handle<pb::GameObject> _model;   ///< parent of the parts
  float _dissipateAfter = 3;           ///< seconds between `Play` and the earliest dissipation
  float _minPartDelay = 0;             ///< seconds, >= 0; random gap between two parts' starts
  float _maxPartDelay = 0.35f;         ///< seconds, >= _minPartDelay
  float _dissipationDuration = 0.75f;  ///< seconds a part takes to shrink and sink
  float _dissipationDeltaY = -1;       ///< metres a part moves while it shrinks

  SimpleTimerRef _dissipateTimer;
  int _parts = -1;
  std::vector<pb::Tween> _dissipating;
  pb::Subscription _onEnemyDestroyed;
};

}  // namespace planetbot
