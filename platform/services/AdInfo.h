#pragma once

#include <string>

namespace pb {

/// What the ad mediation tells about one ad.
struct AdInfo {
  std::string AdNetwork;
  std::string AdUnit;
  std::string Placement;
  std::string ToString() const {
    return "{network: " + AdNetwork + ", unit: " + AdUnit + ", placement: " + Placement + "}";
  }
};

/// Why the ad mediation could not load or show an ad.
struct AdError {
  int Code = 0;
  std::string Message;
  std::string ToString() const { return std::to_string(Code) + " (" + Message + ")"; }
};

}  // namespace pb
