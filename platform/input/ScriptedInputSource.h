#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputScriptStep.h"

namespace pb {

/// Replays a list of pointer and control steps on the real-time clock, through the same
/// input system calls a finger or a device makes, so scripted play reaches the canvas and the
/// actions exactly as touches do. Wait steps hold the script until a scene, an element or a
/// text is there; taps aim at a named element's or object's centre. Each wait and tap is
/// logged; a wait that times out, or a tap on what is not shown, logs an error naming the
/// file, the step and what was seen, and stops the script (the game runs on).
///
/// The steps come from a content file (`Script`, {"steps": [ ... ]}, read when the component
/// starts) or from code (`Play`). A file that is missing, malformed or holds a bad step is
/// reported and replays nothing; it never replays half a script. A step the input system
/// refuses when it is due (a finger lifted that is not down) is logged and skipped.
class ScriptedInputSource : public Component {
 public:
  /// Where a script runs: from the game's first frame across scene loads, or from the first
  /// frame of each level.
  enum class Scope { Game, Level };

  std::string Script;  ///< content path of the script file; empty: steps come from `Play`

  /// Starts replaying `steps` from now; raises `ArgumentError` (and keeps the current script)
  /// when a step time is negative or below the one before it.
  void Play(std::vector<InputScriptStep> steps);
  void Stop();
  bool Playing() const { return _playing; }
  /// Whether every step has been replayed.
  bool Finished() const { return _started && _next >= _steps.size(); }

  /// Reads a script file's JSON; raises `ContentError` naming `file` and the step on a problem.
  static std::vector<InputScriptStep> Parse(const Json& data, const std::string& file);
  /// The file's "Scope" ("Game" when absent); raises `ContentError` on another value.
  static Scope ParseScope(const Json& data, const std::string& file);

  static void Describe(Fields<ScriptedInputSource>& f) { f.Field("Script", &ScriptedInputSource::Script); }

 protected:
  void Start() override;
  void Update() override;

 private:
  static void Check(const std::vector<InputScriptStep>& steps);
  void Run(const InputScriptStep& step);
  /// Whether a wait's condition holds now; `seen` says what was there.
  bool Reached(const InputScriptStep& step, std::string& seen) const;
  void Fail(const InputScriptStep& step, const std::string& problem);
  std::string Name(const InputScriptStep& step) const;

  std::vector<InputScriptStep> _steps;
  size_t _next = 0;
  double _startTime = 0;      // of the script, or the end of the latest wait
  double _waitDeadline = -1;  // while the due step is a wait
  bool _playing = false;
  bool _started = false;  // a script has been given
};

}  // namespace pb
