#pragma once

#include "backend/startup/LoadingViewElements.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The named elements of the splash document; retry clicks go to every `ISplashViewEvents`
/// of its object.
class SplashViewElements : public LoadingViewElements {
 public:
  SplashViewElements() : LoadingViewElements("splash") {}
  static void Describe(pb::Fields<SplashViewElements>&) {}

 protected:
  void ReportRetryClick() override;
};

}  // namespace planetbot
