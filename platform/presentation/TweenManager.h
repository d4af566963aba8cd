#pragma once

#include <memory>
#include <vector>

#include "platform/presentation/TweenCore.h"

namespace pb {

class Engine;

/// The engine system that advances every top-level tween in the frame's tween phase
/// (after the components' Update), scaled tweens by the game delta and real-time tweens by
/// the real delta. Tweens advance in the order they were made.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> tween);
  /// Kills the active top-level tweens made for `target`; returns how many.
  int Kill(const void* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const void* target) const;
  int ActiveCount() const;

 private:
  void Update();

  Engine& _engine;
  std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace pb
