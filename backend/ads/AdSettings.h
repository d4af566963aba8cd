#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace planetbot {

/// The settings of the ad services, a configuration asset ("Config/AdSettings") so that each
/// build can carry its own; nothing here is built into the code.
struct AdSettings {
  /// The ad mediation's application key: nine lower-case hexadecimal digits. Empty: no ads.
  std::string ApplicationKey;
  /// Devices that get the consent form's test behaviour (sent only by debug builds).
  std::vector<std::string> TestDeviceIds;

  /// The asset, or the defaults (no key) when it is missing or broken (reported).
  static AdSettings Load();

  static void Describe(pb::Fields<AdSettings>& f) {
    f.Field("ApplicationKey", &AdSettings::ApplicationKey).Field("TestDeviceIds", &AdSettings::TestDeviceIds);
  }
};

}  // namespace planetbot
