#pragma once

namespace planetbot {

/// What the level needs of the run records (the run's player level, the kill count and the
/// run's result), in one place.
///
/// Stand-in: the run loadout and run loot records are being written elsewhere; until they
/// land the level keeps these few values here. Replace the bodies, not the callers.
class LevelRun {
 public:
  /// The player level of the run; -1 when no run has been set up.
  static int Level();
  static void SetLevel(int level);
  static void KillEnemy();
  static int KilledEnemies();
  /// Marks the run as won (the victory view does this before leaving the level).
  static void MarkVictory();
  static bool Won();
  /// Starts a fresh run record for `level`.
  static void Start(int level);
};

}  // namespace planetbot
