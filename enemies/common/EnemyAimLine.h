#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/LineRenderer.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// A thin line from an enemy towards its target while it aims, drawn along the object's local
/// x axis for the ground distance to the target (the renderer draws in local space). It blinks
/// out before the strike: aim states start hiding once their aim time left drops below
/// `HideAimAnimationDuration`, so the blink ends as the attack starts.
class EnemyAimLine : public pb::Component {
 public:
  /// Seconds of the whole blink (off and on `_aimAnimationRepeat` times).
  float HideAimAnimationDuration() const {
    return _aimAnimationInterval * static_cast<float>(_aimAnimationRepeat) * 2;
  }
  /// When hidden or hiding: stops a blink, aims at `target` and shows the line.
  void Show(pb::Transform& target);
  /// When shown: marks it hidden and hides it, with the blink when `animated`.
  void Hide(bool animated);
  void StopHideAnimation();

  bool Hidden() const { return _aimHidden; }
  pb::Transform* Target() const;

  static void Describe(pb::Fields<EnemyAimLine>& f) { DescribeAimLine(f); }

  /// The blink's fields, for the description of a line drawn another way.
  template <class T>
  static void DescribeAimLine(pb::Fields<T>& f) {
    f.template Field<float>("_aimAnimationInterval", &T::_aimAnimationInterval)
        .template Field<int32_t>("_aimAnimationRepeat", &T::_aimAnimationRepeat);
  }

 protected:
  void Awake() override;
  void Start() override;
  /// Draws the line towards the target; kinds whose line runs another way draw their own.
  void Update() override;
  pb::LineRenderer* Line() const { return _line.Get(); }

 private:
  pb::StepList HideRoutine(bool animated);
  void SetVisible(bool visible);

  float _aimAnimationInterval = 0.05f;  ///< seconds of each off and on phase, >= 0
  int32_t _aimAnimationRepeat = 2;      ///< off-on blinks, >= 0
  pb::Handle<pb::LineRenderer> _line;
  pb::Handle<pb::GameObject> _target;
  pb::CoroutineHandle _hideRoutine;
  bool _aimHidden = true;
};

}  // namespace planetbot
