#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/purchases/InAppPurchaseFlow.h"
#include "menu/OfferPopupElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Task.h"
#include "rules/products/PaidProduct.h"

namespace planetbot {

class OfferPopupAnimator;
class OverlayController;
class PlayerAnalytics;
class StarterPackHelper;

/// What one offer popup sells and what opening it records.
struct OfferPopupOffer {
  const char* ProductId;     ///< the paid product its action buys
  const char* MaterialType;  ///< announced after the close that follows a purchase; null: none
  int MaterialQuantity;
  void (PlayerAnalytics::*Analytics)();         ///< recorded at each opening
  void (StarterPackHelper::*ClearBadge)(bool);  ///< the offer's badge, cleared when opened; or null
  bool FindsHelper;                             ///< reads `StarterPackHelper` (not the pass popup)
};

/// An offer sheet over the menu: it slides up over the popup overlay, records its opening,
/// and its action buys the offer's paid product through the in-app purchase flow. The flow
/// grants the product on the cached profile as soon as the store answers and the cloud
/// settles it; once the offer is granted the popup closes, and a pack popup announces its
/// material when the slide-out ends. A cancelled, failed or refused purchase leaves the offer
/// shown and buyable again. The action is disabled while a purchase runs and while the
/// profile says the offer is no longer for sale.
class OfferPopupController : public pb::Component {
 public:
  static constexpr const char* actionDisabledClass = "offer-popup-button--disabled";

  pb::EventList<std::string, int> OnMaterialPurchased;  ///< pack popups only

  void Show();
  /// `claimed`: the close that follows the offer's grant (pack popups announce after it).
  void Hide(bool claimed = false);
  void OnOverlayClicked();

  bool Hidden() const { return _hidden; }
  bool Claimed() const { return _claimed; }
  bool Purchasing() const { return _purchase.has_value(); }
  /// The profile still offers what the action sells.
  bool OnSale() const;
  const PaidProduct* Product() const;

 protected:
  explicit OfferPopupController(const OfferPopupOffer& offer) : _offer(offer) {}

  template <class D>
  static void DescribeOffer(pb::Fields<D>& f) {
    f.Field("_paidProducts", static_cast<std::shared_ptr<const PaidProductsConfig> D::*>(
                                 &OfferPopupController::_paidProducts));
    f.Method("Show", static_cast<void (D::*)()>(&OfferPopupController::Show))
        .Method("OnOverlayClicked", static_cast<void (D::*)()>(&OfferPopupController::OnOverlayClicked));
  }
  template <class D>
  static void DescribeAnnouncement(pb::Fields<D>& f) {
    f.Field("OnMaterialPurchased",
            static_cast<pb::EventList<std::string, int> D::*>(&OfferPopupController::OnMaterialPurchased));
  }

  void CloseClick();
  void PurchaseClick();
  void ContainerTransitionEnd();
  /// Done first when the popup opens.
  virtual void BeforeShow() {}

  StarterPackHelper* Helper() const;
  OfferPopupElements& Elements() const { return *_elements; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void BindOffer();
  void BindAction();
  void Finish(PurchaseFlowResult result);

  OfferPopupOffer _offer;
  std::shared_ptr<const PaidProductsConfig> _paidProducts;
  pb::Handle<OverlayController> _overlayController;
  pb::Handle<StarterPackHelper> _starterPackHelper;
  pb::Handle<OfferPopupElements> _elements;
  pb::Handle<OfferPopupAnimator> _animator;
  pb::Subscription _dataUpdated;
  std::optional<pb::Task<PurchaseFlowResult>> _purchase;
  bool _hidden = true;
  bool _claimed = false;
};

/// The controller of the popup whose events interface is `Events`.
template <class Events>
class OfferPopupControllerOf : public OfferPopupController, public Events {
 public:
  void OnCloseClick() override { CloseClick(); }
  void OnPurchaseClick() override { PurchaseClick(); }
  void OnContainerTransitionEnd() override { ContainerTransitionEnd(); }

 protected:
  using OfferPopupController::OfferPopupController;
};

/// The starter pack, with its countdown to the offer's end.
class StarterPackPopupController final : public OfferPopupControllerOf<IStarterPackPopupEvents> {
 public:
  StarterPackPopupController();

  /// "EXPIRES 02H 05M 09S", "EXPIRES 05M 09S", "EXPIRES 09S", or "LAST CHANCE!" at zero.
  static std::string FormatExpiration(int hours, int minutes, int seconds);
  /// `StarterPackHelper::OnRemainingTimeChanged`'s listener: rebinds the label while shown.
  void OnStarterPackExpirationChanged();
  void BindStarterPackExpiration();

  static void Describe(pb::Fields<StarterPackPopupController>& f) {
    DescribeOffer(f);
    DescribeAnnouncement(f);
    f.Method("OnStarterPackExpirationChanged", &StarterPackPopupController::OnStarterPackExpirationChanged);
  }

 protected:
  void BeforeShow() override { BindStarterPackExpiration(); }
};

/// The first chapter's pack (planet Frio).
class FrioPackPopupController final : public OfferPopupControllerOf<IFrioPackPopupEvents> {
 public:
  FrioPackPopupController();
  static void Describe(pb::Fields<FrioPackPopupController>& f) {
    DescribeOffer(f);
    DescribeAnnouncement(f);
  }
};

/// The second chapter's pack (planet Taren).
class TarenPackPopupController final : public OfferPopupControllerOf<ITarenPackPopupEvents> {
 public:
  TarenPackPopupController();
  static void Describe(pb::Fields<TarenPackPopupController>& f) {
    DescribeOffer(f);
    DescribeAnnouncement(f);
  }
};

/// The ad-free offer.
class NoAdsPopupController final : public OfferPopupControllerOf<INoAdsPackPopupEvents> {
 public:
  NoAdsPopupController();
  static void Describe(pb::Fields<NoAdsPopupController>& f) { DescribeOffer(f); }
};

/// The reward track's premium pass.
class BattlePassPopupController final : public OfferPopupControllerOf<IBattlePassPopupEvents> {
 public:
  BattlePassPopupController();
  static void Describe(pb::Fields<BattlePassPopupController>& f) { DescribeOffer(f); }
};

}  // namespace planetbot
