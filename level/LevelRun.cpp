/*
 * Keeps one process-wide run record, created on first use, behind static accessors.
 */
#include "level/LevelRun.h"

namespace planetbot {

namespace {
struct RunState {
  int Level = -1;
  int Kills = 0;
  bool Won = false;
};
RunState& State() {
  static RunState state;
  return state;
}
}  // namespace

int LevelRun::Level() {
  return State().Level;
}
void LevelRun::SetLevel(int level) {
  State().Level = level;
}
void LevelRun::KillEnemy() {
  ++State().Kills;
}
int LevelRun::KilledEnemies() {
  return State().Kills;
}
void LevelRun::MarkVictory() {
  State().Won = true;
}
bool LevelRun::Won() {
  return State().Won;
}
void LevelRun::Start(int level) {
  // Replaces the whole record, so kills and victory cannot carry over; SetLevel leaves both as
  // they are.
  State() = RunState{level, 0, false};
}

}  // namespace planetbot
