#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// What an offer popup's elements deliver to the components of their object. Each popup has
/// its own interface (`Popup` tells them apart), so a popup's taps reach only its controller.
template <class Popup>
class IOfferPopupEvents {
 public:
  virtual ~IOfferPopupEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnPurchaseClick() = 0;
  virtual void OnContainerTransitionEnd() = 0;
};

class StarterPackPopupController;
class FrioPackPopupController;
class TarenPackPopupController;
class NoAdsPopupController;
class BattlePassPopupController;
using IStarterPackPopupEvents = IOfferPopupEvents<StarterPackPopupController>;
using IFrioPackPopupEvents = IOfferPopupEvents<FrioPackPopupController>;
using ITarenPackPopupEvents = IOfferPopupEvents<TarenPackPopupController>;
using INoAdsPackPopupEvents = IOfferPopupEvents<NoAdsPopupController>;
using IBattlePassPopupEvents = IOfferPopupEvents<BattlePassPopupController>;

/// Where one offer popup's elements sit in the menu's document.
struct OfferPopupLayout {
  const char* Screen;     ///< names the popup in messages
  const char* Container;  ///< slides
  const char* View;
  bool CloseInHeader;  ///< the close button is in "header" (else in "content")
  bool HeaderTitle;    ///< "title" inside "header"
  bool HeaderImage;    ///< "header-image", which bobs
  bool ExpiresLabel;   ///< "expires-label"
  bool Pattern;        ///< "pattern" inside "content", which drifts instead of the content
};

/// The named elements of an offer popup sheet. While enabled they keep the sheet clear of
/// the safe area and deliver the close and action taps and the end of the container's own
/// slide to the popup's events interface on their object.
class OfferPopupElements : public ViewElements {
 public:
  std::shared_ptr<pb::VisualElement> Container;
  std::shared_ptr<pb::VisualElement> View;
  std::shared_ptr<pb::VisualElement> SafeAreaTop;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  std::shared_ptr<pb::Button> PurchaseButton;                ///< "purchase-button", the action
  std::shared_ptr<pb::VisualElement> PurchaseButtonTexture;  ///< "bg-pattern"
  std::shared_ptr<pb::VisualElement> PurchaseButtonLoader;   ///< "loader", shown while buying
  std::shared_ptr<pb::Label> PriceLabel;                     ///< "price-label", the store's price
  std::shared_ptr<pb::VisualElement> Content;
  std::shared_ptr<pb::Label> OfferLabel;  ///< "offer-label" inside the content: what it grants
  std::shared_ptr<pb::Button> CloseButton;
  std::shared_ptr<pb::Label> HeaderTitle;          ///< starter and no-ads popups
  std::shared_ptr<pb::VisualElement> HeaderImage;  ///< Frio, Taren and pass popups
  std::shared_ptr<pb::Label> ExpiresLabel;         ///< starter popup
  std::shared_ptr<pb::VisualElement> Pattern;      ///< no-ads popup
  /// The element whose background drifts: the pattern where there is one, else the content.
  pb::VisualElement* ContentTexture() const { return Pattern ? Pattern.get() : Content.get(); }

 protected:
  explicit OfferPopupElements(const OfferPopupLayout& layout)
      : ViewElements(layout.Screen), _layout(layout) {}

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  enum class Call { Close, Purchase, ContainerTransitionEnd };
  virtual void Deliver(Call call) = 0;

 private:
  OfferPopupLayout _layout;
  std::vector<pb::Subscription> _listeners;
};

/// The elements of the popup whose events interface is `Events`.
template <class Events>
class OfferPopupElementsOf : public OfferPopupElements {
 protected:
  using OfferPopupElements::OfferPopupElements;

  void Deliver(Call call) override {
    GetGameObject().SendMessage<Events>([call](Events& e) {
      switch (call) {
        case Call::Close:
          e.OnCloseClick();
          break;
        case Call::Purchase:
          e.OnPurchaseClick();
          break;
        case Call::ContainerTransitionEnd:
          e.OnContainerTransitionEnd();
          break;
      }
    });
  }
};

class StarterPackPopupElements final : public OfferPopupElementsOf<IStarterPackPopupEvents> {
 public:
  StarterPackPopupElements()
      : OfferPopupElementsOf({"starter pack popup", "starter-pack-popup", "starter-pack-popup-content", true,
                              true, false, true, false}) {}
};

class FrioPackPopupElements final : public OfferPopupElementsOf<IFrioPackPopupEvents> {
 public:
  FrioPackPopupElements()
      : OfferPopupElementsOf({"Frio pack popup", "frio-pack-popup", "frio-pack-popup-content", false, false,
                              true, false, false}) {}
};

class TarenPackPopupElements final : public OfferPopupElementsOf<ITarenPackPopupEvents> {
 public:
  TarenPackPopupElements()
      : OfferPopupElementsOf({"Taren pack popup", "taren-pack-popup", "taren-pack-popup-content", false,
                              false, true, false, false}) {}
};

class NoAdsPopupElements final : public OfferPopupElementsOf<INoAdsPackPopupEvents> {
 public:
  NoAdsPopupElements()
      : OfferPopupElementsOf(
            {"no-ads popup", "no-ads-popup", "no-ads-popup-content", true, true, false, false, true}) {}
};

class BattlePassPopupElements final : public OfferPopupElementsOf<IBattlePassPopupEvents> {
 public:
  BattlePassPopupElements()
      : OfferPopupElementsOf({"reward-track pass popup", "battle-pass-popup", "battle-pass-popup-content",
                              false, false, true, false, false}) {}
};

}  // namespace planetbot
