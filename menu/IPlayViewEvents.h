#pragma once

namespace planetbot {

/// What the play tab's element layer tells the components of its object.
class IPlayViewEvents {
 public:
  virtual ~IPlayViewEvents() = default;
  virtual void OnPlayClick() = 0;
  virtual void OnStarterPackClick() = 0;
  virtual void OnFrioPackClick() = 0;
  virtual void OnTarenPackClick() = 0;
  virtual void OnNoAdsClick() = 0;
  virtual void OnTasksClick() = 0;
  virtual void OnSettingsClick() = 0;
  virtual void OnBattlePassClick() = 0;
};

}  // namespace planetbot
