#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/presentation/AnimatorController.h"
#include "platform/presentation/AnimatorStateInfo.h"
#include "platform/presentation/StateBehaviour.h"

namespace pb {

/// Plays an animator controller on its object, headless: each frame (in the tween phase, on
/// the game clock) the current state's clip time advances, the animation events it passes
/// are called, and then at most one transition is taken. The default state is entered at
/// the first update (or at the first call that needs it).
///
/// A parameter the controller lacks is reported as a warning and ignored, as are
/// animation events no component answers.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> Controller;  ///< content path of the controller
  float Speed = 1;                                       ///< playback multiplier, >= 0

  static void Describe(Fields<Animator>& f) {
    f.Field("Controller", &Animator::Controller).Field("Speed", &Animator::Speed);
  }

  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  /// Switches to a state at once (exit and enter callbacks run); an unknown state raises an
  /// argument error.
  void Play(const std::string& state, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentStateInfo();
  /// Replaces the controller; the new one starts from its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  /// The first behaviour of type T on the current state, or null.
  template <class T>
  T* GetBehaviour() {
    EnsureEntered();
    for (auto& b : _behaviours[_state])
      if (auto t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  /// Advances by `seconds` of game time (called by the animator system each frame).
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    AnimatorParameterType Type;
    float Number = 0;   // float and int parameters
    bool Flag = false;  // bool and trigger parameters
  };
  Value* Parameter(const std::string& name, AnimatorParameterType type, bool forWrite);
  const Value* Parameter(const std::string& name, AnimatorParameterType type) const;
  void Build();
  void EnsureEntered();
  void Enter(const AnimatorState* state, float normalizedTime);
  void FireEvents(float from, float to);
  void CallEvent(const AnimationEvent& e);
  bool Holds(const AnimatorTransition& t) const;
  void TakeTransitions();
  AnimatorStateInfo Info() const;

  std::shared_ptr<const AnimatorController> _built;
  std::map<std::string, Value> _values;
  std::map<const AnimatorState*, std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;
  const AnimatorState* _state = nullptr;
  float _time = 0;      // seconds into the current state
  bool _fresh = false;  // events at time 0 still due
  bool _entered = false;
  uint64_t _switches = 0;
};

}  // namespace pb
