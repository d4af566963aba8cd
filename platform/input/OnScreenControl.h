#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pb {

/// Base of on-screen controls (a stick, a button): a screen widget that writes to one control
/// of the virtual input device, so actions bound to that path hear it like any other device.
class OnScreenControl : public Component {
 public:
  const std::string& ControlPath() const { return _controlPath; }
  void SetControlPath(std::string path) {
    _controlPath = std::move(path);
    _reportedBadPath = false;
  }

 protected:
  /// Writes to the control at `ControlPath`. A missing or malformed path (bad content) is
  /// logged once and the value dropped.
  void SendValueToControl(float value);
  void SendValueToControl(Vector2 value);

  std::string _controlPath;

 private:
  bool CheckPath();
  bool _reportedBadPath = false;
};

}  // namespace pb
