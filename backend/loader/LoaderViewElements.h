#pragma once

#include "backend/startup/LoadingViewElements.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The named elements of the loader document; retry clicks go to every `ILoaderViewEvents`
/// of its object.
class LoaderViewElements : public LoadingViewElements {
 public:
  LoaderViewElements() : LoadingViewElements("loader") {}
  static void Describe(pb::Fields<LoaderViewElements>&) {}

 protected:
  void ReportRetryClick() override;
};

}  // namespace planetbot
