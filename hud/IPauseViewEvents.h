#pragma once

namespace planetbot {

/// What the pause view's document reports to the components of its object.
class IPauseViewEvents {
 public:
  virtual ~IPauseViewEvents() = default;
  virtual void OnResumeClick() = 0;
  virtual void OnLeaveClick() = 0;
  virtual void OnSettingsClick() = 0;
};

}  // namespace planetbot
