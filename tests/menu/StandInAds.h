#pragma once

#include <memory>

#include "backend/ads/AdPresenter.h"
#include "platform/services/AdMediation.h"

namespace menutest {

/// The stand-in ad network of the screens' tests. One network serves the whole test program:
/// the presenter keeps the one it started with.
struct StandInAds {
  static pb::AdMediation& Network() {
    static std::shared_ptr<pb::AdMediation> mediation = [] {
      auto m = std::make_shared<pb::AdMediation>();
      pb::AdMediation::SetDefault(m);
      return m;
    }();
    return *mediation;
  }

  /// Rewarded videos on offer, rewarded when closed and answered in the frame after a show;
  /// the presenter started on the network the first time.
  static pb::AdMediation& Reset() {
    pb::AdMediation& ads = Network();
    ads.RewardedAvailable = true;
    ads.RewardOnClose = true;
    ads.PlaySeconds = 0;
    planetbot::AdPresenter& presenter = planetbot::AdPresenter::Instance();
    if (!presenter.Initialized()) {
      presenter.ApplicationKey = "5b81e0d2a";
      presenter.Init();
    }
    return ads;
  }
};

}  // namespace menutest
