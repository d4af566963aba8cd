#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

/// Two layers, by name, that never touch nor trigger each other.
struct LayerPair {
  std::string A;  ///< layer name
  std::string B;  ///< layer name
  static void Describe(Fields<LayerPair>& f) { f.Field("A", &LayerPair::A).Field("B", &LayerPair::B); }
};

/// World-wide physics settings, read from content ("Settings/Physics").
struct PhysicsSettings {
  Vector3 Gravity{0, -9.81f, 0};  ///< metres per second squared
  /// Whether ray, line, sphere and overlap queries report trigger colliders by default.
  bool QueriesHitTriggers = false;
  /// The collision matrix: every pair of layers touches unless listed here.
  std::vector<LayerPair> IgnoredPairs;

  static void Describe(Fields<PhysicsSettings>& f) {
    f.Field("Gravity", &PhysicsSettings::Gravity)
        .Field("QueriesHitTriggers", &PhysicsSettings::QueriesHitTriggers)
        .Field("IgnoredPairs", &PhysicsSettings::IgnoredPairs);
  }
};

}  // namespace pb
