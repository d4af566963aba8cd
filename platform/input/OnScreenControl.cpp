/*
 * Forwards a widget's values to the running input system, checking the path first so that bad
 * content leads to a log entry instead of an exception.
 */
#include "platform/input/OnScreenControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace pb {

bool OnScreenControl::CheckPath() {
  if (InputSystem::IsValidPath(_controlPath)) return true;
  // The flag limits the log to one entry per path; `SetControlPath` clears it.
  if (!_reportedBadPath) {
    _reportedBadPath = true;
    Log::Error("The on-screen control on \"" + GetName() + "\" has no valid control path (\"" + _controlPath +
               "\"); its input is dropped.");
  }
  return false;
}

void OnScreenControl::SendValueToControl(float value) {
  if (CheckPath()) InputSystem::Current().WriteControl(_controlPath, value);
}

void OnScreenControl::SendValueToControl(Vector2 value) {
  if (CheckPath()) InputSystem::Current().WriteControl(_controlPath, value);
}

}  // namespace pb
