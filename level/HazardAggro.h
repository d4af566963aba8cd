#pragma once

namespace planetbot {

/// Enemy aggression as the level's hazards read it: traps hurt more while it holds. The rule
/// (below optimal power on a hard or boss stage) is the enemies' difficulty scaler's, which
/// sits above the level; the scaler states its answer here while it lives.
class HazardAggro {
 public:
  static bool Active() { return _active; }
  static void Set(bool active) { _active = active; }

 private:
  static inline bool _active = false;
};

}  // namespace planetbot
