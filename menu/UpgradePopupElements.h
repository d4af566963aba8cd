#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// What the upgrade popup's elements deliver to the components of their object.
class IUpgradePopupEvents {
 public:
  virtual ~IUpgradePopupEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnUpgradeClick() = 0;
  virtual void OnMaxUpgradeClick() = 0;
  virtual void OnContainerTransitionEnd() = 0;
};

/// The upgrade popup's named elements. While enabled it keeps the sheet clear of the safe
/// area, centres the notification on the upgrade button and delivers the buttons' taps and
/// the end of the container's own slide to every `IUpgradePopupEvents` of its object.
class UpgradePopupElements : public ViewElements {
 public:
  UpgradePopupElements() : ViewElements("upgrade popup") {}

  std::shared_ptr<pb::VisualElement> Container;       ///< "upgrade-popup", slides
  std::shared_ptr<pb::VisualElement> View;            ///< "upgrade-popup-content"
  std::shared_ptr<pb::VisualElement> InnerContainer;  ///< "upgrade-popup-container"
  std::shared_ptr<pb::VisualElement> SafeAreaTop;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  std::shared_ptr<pb::VisualElement> Icon;
  std::shared_ptr<pb::VisualElement> Thumbnail;
  std::shared_ptr<pb::Label> TitleLabel;
  std::shared_ptr<pb::Label> RarityValue;  ///< "subtitle-rank-value"
  std::shared_ptr<pb::Label> StatLabel;    ///< "subtitle-stat-label"
  std::shared_ptr<pb::Label> StatValue1;
  std::shared_ptr<pb::Label> StatValue2;
  std::shared_ptr<pb::VisualElement> StatArrow;
  std::shared_ptr<pb::Label> ProgressLabel;
  std::shared_ptr<pb::VisualElement> ProgressBar;  ///< "progress-bar"
  std::shared_ptr<pb::VisualElement> Progress;
  std::shared_ptr<pb::VisualElement> StatSection;  ///< "upgrade-stats"
  std::shared_ptr<pb::Label> StatDescription;      ///< "stat-label"
  std::shared_ptr<pb::Label> CostDescription;      ///< "cost-label"
  std::shared_ptr<pb::Button> CloseButton;
  std::shared_ptr<pb::VisualElement> Warning;
  std::shared_ptr<pb::Button> UpgradeButton;
  std::shared_ptr<pb::VisualElement> UpgradeButtonFill;
  std::shared_ptr<pb::Label> UpgradeCostLabel;
  std::shared_ptr<pb::VisualElement> UpgradeButtonBadge;
  std::shared_ptr<pb::Button> MaxUpgradeButton;
  std::shared_ptr<pb::VisualElement> UpgradeSuccessNotification;  ///< "notify-upgrade-success"
  std::shared_ptr<pb::Label> NotifyTotal;                         ///< "power-total"
  std::shared_ptr<pb::Label> NotifyPlus;                          ///< "power-plus"

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(IUpgradePopupEvents&)>& call);
  void PlaceNotification();

  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
