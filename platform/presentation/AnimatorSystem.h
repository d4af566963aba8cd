#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace pb {

class Animator;
class Engine;

/// Advances every enabled animator in the frame's tween phase, after the tweens, in the
/// order they were enabled.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Engine& engine);
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator* animator);
  void Remove(Animator* animator);

 private:
  void Update();

  Engine& _engine;
  std::vector<Handle<Animator>> _animators;
  std::vector<Handle<Animator>> _pass;  // the copy Update walks, kept to reuse its memory
};

}  // namespace pb
