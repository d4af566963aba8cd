#pragma once

#include "platform/core/Reflection.h"

namespace planetbot {

/// What the tracking prompt found out.
struct AdServiceStatus {
  bool AuthorizationTrackingAuthorized = false;
  static void Describe(pb::Fields<AdServiceStatus>& f) {
    f.Field("AuthorizationTrackingAuthorized", &AdServiceStatus::AuthorizationTrackingAuthorized);
  }
};

}  // namespace planetbot
