#pragma once

namespace planetbot {

/// What the defeat view's document reports to the components of its object.
class IDefeatViewEvents {
 public:
  virtual ~IDefeatViewEvents() = default;
  virtual void OnClaimClick() = 0;
  virtual void OnResumeClick() = 0;
};

}  // namespace planetbot
