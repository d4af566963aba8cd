#pragma once

#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

/// The missile arrows inside an enemy marker: while shown, the arrows pop in one after the
/// other in bursts (one arrow, a pause, the next; a longer pause after the last), each
/// fading in, shrinking and fading out.
class WorldEnemyMissile : public pb::Component {
 public:
  bool Visible() const { return _visible; }
  bool Killed() const { return _killed; }
  void Show(bool show);
  /// The marker is going: stops every animation, and the widget ignores everything after.
  void Kill();

  static void Describe(pb::Fields<WorldEnemyMissile>& f) {
    f.Field("_arrows", &WorldEnemyMissile::_arrows)
        .Field("_scaleDuration", &WorldEnemyMissile::_scaleDuration)
        .Field("_scaleEase", &WorldEnemyMissile::_scaleEase)
        .Field("_maxScale", &WorldEnemyMissile::_maxScale)
        .Field("_minScale", &WorldEnemyMissile::_minScale)
        .Field("_fadeInDuration", &WorldEnemyMissile::_fadeInDuration)
        .Field("_fadeOutDuration", &WorldEnemyMissile::_fadeOutDuration)
        .Field("_delayArrow", &WorldEnemyMissile::_delayArrow)
        .Field("_delaySegment", &WorldEnemyMissile::_delaySegment)
        .Field("_canvasGroupFadeDuration", &WorldEnemyMissile::_canvasGroupFadeDuration);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void AnimateNext();

  std::vector<pb::Handle<pb::CanvasImage>> _arrows;  ///< animated in this order; at least one
  float _scaleDuration = 1;                          ///< seconds of one arrow's animation, > 0
  pb::Ease _scaleEase = pb::Ease::InOutSine;
  float _maxScale = 1.3f;                  ///< an arrow's scale at its start
  float _minScale = 0.8f;                  ///< an arrow's scale at its end
  float _fadeInDuration = 0.25f;           ///< seconds, >= 0
  float _fadeOutDuration = 0.25f;          ///< seconds, ending with the scale animation, <= _scaleDuration
  float _delayArrow = 0.5f;                ///< seconds between arrows of one burst
  float _delaySegment = 1;                 ///< seconds after the last arrow of a burst
  float _canvasGroupFadeDuration = 0.15f;  ///< seconds of the whole widget's fade
  bool _visible = false;
  bool _killed = false;
  size_t _arrowIndex = 0;
  size_t _arrowCount = 0;
  SimpleTimerRef _arrowTimer;
  pb::Handle<pb::CanvasGroup> _canvasGroup;
};

}  // namespace planetbot
