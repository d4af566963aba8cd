/*
 * Builds tweens and registers them with the current engine's tween manager, which then advances
 * them without any further call. Every value tween goes through Make, which checks its arguments;
 * the transform tweens reach it through OnTransform, which wraps a pair of plain functions in
 * closures guarded by an object handle. Rotations also install an adjustment that runs once the
 * start angles are known. The kill and query calls are passed straight to the manager.
 */
#include "platform/presentation/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Transform.h"
#include "platform/presentation/SequenceCore.h"
#include "platform/presentation/TweenManager.h"
#include "platform/presentation/ValueTween.h"

namespace pb {

namespace {

// The engine is looked up on every call, so a tween belongs to whichever engine is current when it
// is made.
TweenManager& Manager() {
  return Engine::Current().GetSystem<TweenManager>();
}

void CheckDuration(float duration) {
  // Written as a negated comparison so that NaN is rejected along with negative values. Zero is
  // allowed.
  if (!(duration >= 0)) throw ArgumentError("The duration of a tween must be 0 or more seconds.");
}

template <class T>
Tween Make(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
  CheckDuration(duration);
  if (!getter || !setter) throw ArgumentError("A tween needs both a getter and a setter.");
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  // The manager shares ownership with the returned handle, so a caller may discard the handle and
  // the tween still runs.
  Manager().Add(core);
  return Tween(core);
}

/// A tween of a transform property: the transform is reached through its object's handle,
/// so a destroyed object is never touched.
template <class T>
Tween OnTransform(Transform& transform, T (*get)(Transform&), void (*set)(Transform&, const T&), T end,
                  float duration) {
  // Both closures copy this handle instead of holding the transform reference, and test it on each
  // call. Once the object is gone the getter yields a default value and the setter does nothing.
  Handle<GameObject> owner(&transform.GetGameObject());
  auto tween = Make<T>([owner, get] { return owner ? get(owner->GetTransform()) : T{}; },
                       [owner, set](const T& v) {
                         if (owner) set(owner->GetTransform(), v);
                       },
                       end, duration);
  // The transform's address is what Tweens::Kill and IsTweening compare against, so callers must
  // pass the transform there, not its game object. The game object is given as the owner.
  tween.SetTarget(&transform, &transform.GetGameObject());
  return tween;
}

// Moves each end angle to the equivalent one nearest the start. From 350 to 10 degrees the
// difference is +20, so the end becomes 370 and the tween turns 20 degrees forwards instead of 340
// back. It runs in ValueTween's Startup before a speed is turned into a duration, so a speed-based
// rotation is timed over the short arc.
void ShortWay(Vector3& start, Vector3& end) {
  for (int i = 0; i < 3; ++i) end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter, float endValue,
                 float duration) {
  return Make<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                 Vector2 endValue, float duration) {
  return Make<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                 Vector3 endValue, float duration) {
  return Make<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tweens::To(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                 Vector4 endValue, float duration) {
  return Make<Vector4>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::Move(Transform& t, const Vector3& end, float duration) {
  // The value type is spelled out because it cannot be deduced from lambdas. With it given, they
  // convert to the function pointers OnTransform takes, which works only while they capture
  // nothing.
  return OnTransform<Vector3>(
      t, [](Transform& x) { return x.GetPosition(); },
      [](Transform& x, const Vector3& v) { x.SetPosition(v); }, end, duration);
}

namespace {
// Tweens a single component of the world or local position. Axis is a template parameter because
// the lambdas may not capture anything, and a runtime index would have to be captured.
template <int Axis>
Tween MoveAxis(Transform& t, float end, float duration, bool local) {
  if (local)
    return OnTransform<float>(
        t, [](Transform& x) { return x.GetLocalPosition()[Axis]; },
        [](Transform& x, const float& v) {
          // The position is read afresh on every step and only one component replaced, so tweens
          // on the other axes, or code moving the object meanwhile, keep their effect.
          Vector3 p = x.GetLocalPosition();
          p[Axis] = v;
          x.SetLocalPosition(p);
        },
        end, duration);
  return OnTransform<float>(
      t, [](Transform& x) { return x.GetPosition()[Axis]; },
      [](Transform& x, const float& v) {
        Vector3 p = x.GetPosition();
        p[Axis] = v;
        x.SetPosition(p);
      },
      end, duration);
}
}  // namespace

Tween Tweens::MoveX(Transform& t, float end, float duration) {
  return MoveAxis<0>(t, end, duration, false);
}
Tween Tweens::MoveY(Transform& t, float end, float duration) {
  return MoveAxis<1>(t, end, duration, false);
}
Tween Tweens::MoveZ(Transform& t, float end, float duration) {
  return MoveAxis<2>(t, end, duration, false);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) {
  return MoveAxis<0>(t, end, duration, true);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) {
  return MoveAxis<1>(t, end, duration, true);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration) {
  return MoveAxis<2>(t, end, duration, true);
}

Tween Tweens::LocalMove(Transform& t, const Vector3& end, float duration) {
  return OnTransform<Vector3>(
      t, [](Transform& x) { return x.GetLocalPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); }, end, duration);
}

Tween Tweens::Rotate(Transform& t, const Vector3& endDegrees, float duration) {
  auto tween = OnTransform<Vector3>(
      t, [](Transform& x) { return x.GetEulerAngles(); },
      [](Transform& x, const Vector3& v) { x.SetEulerAngles(v); }, endDegrees, duration);
  // The cast is unchecked and holds because OnTransform<Vector3> has just built a
  // ValueTween<Vector3>. A change of value type above must be repeated here. The adjustment has to
  // be set before the tween starts, since Startup is where it is applied.
  static_cast<detail::ValueTween<Vector3>&>(*tween.Core()).SetAdjust(ShortWay);
  return tween;
}

Tween Tweens::LocalRotate(Transform& t, const Vector3& endDegrees, float duration) {
  auto tween = OnTransform<Vector3>(
      t, [](Transform& x) { return x.GetLocalEulerAngles(); },
      [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); }, endDegrees, duration);
  static_cast<detail::ValueTween<Vector3>&>(*tween.Core()).SetAdjust(ShortWay);
  return tween;
}

Tween Tweens::Scale(Transform& t, const Vector3& end, float duration) {
  return OnTransform<Vector3>(
      t, [](Transform& x) { return x.GetLocalScale(); },
      [](Transform& x, const Vector3& v) { x.SetLocalScale(v); }, end, duration);
}

Tween Tweens::Scale(Transform& t, float end, float duration) {
  // The single number is used for all three axes, so an object scaled unevenly ends up uniform.
  return Scale(t, Vector3(end, end, end), duration);
}

Sequence Tweens::NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  // The sequence is registered while still empty, as a top-level entry. Tweens placed in it are
  // marked nested and leave the manager's list at the end of its next pass.
  Manager().Add(core);
  return Sequence(core);
}

int Tweens::Kill(const void* target, bool complete) {
  return Manager().Kill(target, complete);
}
int Tweens::KillAll(bool complete) {
  return Manager().KillAll(complete);
}
bool Tweens::IsTweening(const void* target) {
  return Manager().IsTweening(target);
}

}  // namespace pb
