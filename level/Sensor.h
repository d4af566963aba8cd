#pragma once

#include <string>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A proximity scanner: a few times a second it finds the nearest object on its scan layers
/// within reach whose sight line is not blocked by its occlusion layers.
class Sensor : public pb::Component {
 public:
  bool Active = true;  ///< scanning on or off

  float Distance() const { return _distance; }
  void SetDistance(float distance) { _distance = distance; }
  /// The result of the last scan, or null.
  pb::GameObject* NearestTarget() const { return _nearestTarget.Get(); }
  bool HasTarget() const { return static_cast<bool>(_nearestTarget); }
  /// Scans now (the timer goes on as it was).
  void Scan();

  static void Describe(pb::Fields<Sensor>& f) {
    f.Field("Active", &Sensor::Active)
        .Field("_distance", &Sensor::_distance)
        .Field("_height", &Sensor::_height)
        .Field("_scanFrequency", &Sensor::_scanFrequency)
        .Field("_scanLayerMask", &Sensor::_scanLayerMask)
        .Field("_occlusionLayerMask", &Sensor::_occlusionLayerMask);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _distance = 6;                           ///< metres of scan radius, >= 0
  float _height = 0.5f;                          ///< metres both ends of the sight line are raised
  float _scanFrequency = 5;                      ///< scans a second, > 0
  std::vector<std::string> _scanLayerMask;       ///< layer names the scan finds
  std::vector<std::string> _occlusionLayerMask;  ///< layer names that block the sight line
  uint32_t _scanMask = 0;
  uint32_t _occlusionMask = 0;
  pb::Handle<pb::GameObject> _nearestTarget;
  SimpleTimerRef _scanTimer;
};

}  // namespace planetbot
