#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// What the coin-purchase popup's elements deliver to the components of their object.
class IVirtualPurchasePopupEvents {
 public:
  virtual ~IVirtualPurchasePopupEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnPurchaseClick() = 0;
  virtual void OnClaimedClick() = 0;
  virtual void OnContainerTransitionEnd() = 0;
};

/// The coin-purchase popup's named elements. While enabled it keeps the sheet clear of the
/// safe area, centres the notification on the purchase button and delivers the buttons' taps
/// and the end of the container's own slide to every `IVirtualPurchasePopupEvents` of its
/// object.
class VirtualPurchasePopupElements : public ViewElements {
 public:
  VirtualPurchasePopupElements() : ViewElements("coin-purchase popup") {}

  std::shared_ptr<pb::VisualElement> Container;  ///< "virtual-purchase-popup", slides
  std::shared_ptr<pb::VisualElement> View;       ///< "virtual-purchase-popup-content"
  std::shared_ptr<pb::VisualElement> SafeAreaTop;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  std::shared_ptr<pb::Label> HeaderTitle;
  std::shared_ptr<pb::Button> CloseButton;
  std::shared_ptr<pb::VisualElement> Icon;
  std::shared_ptr<pb::VisualElement> Pattern;
  std::shared_ptr<pb::VisualElement> Thumbnail;
  std::shared_ptr<pb::Label> DescriptionTitle;
  std::shared_ptr<pb::Label> DescriptionSubtitle;
  std::shared_ptr<pb::Button> PurchaseButton;
  std::shared_ptr<pb::VisualElement> PurchaseButtonFill;
  std::shared_ptr<pb::VisualElement> PurchaseButtonOutline;
  std::shared_ptr<pb::Label> CostLabel;
  std::shared_ptr<pb::Button> ClaimedButton;
  std::shared_ptr<pb::VisualElement> PurchaseSuccessNotification;  ///< "notify-purchase-success"

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(IVirtualPurchasePopupEvents&)>& call);
  void PlaceNotification();

  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
