#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class Loot;
class Sensor;

/// A bundle of pickups placed in a section: once its sensor finds the robot within reach and
/// in sight, and all its pickups have settled, they fly to the robot and the power-up goes.
class PowerUp : public pb::Component {
 public:
  /// A line from the power-up to the target raised by 1 m meets nothing on the layers
  /// "Covers" and "Ramps".
  bool LineOfSight(const pb::Transform& target) const;
  /// Sends every pickup to the sensor's nearest target as one bundle; false, sending none,
  /// while any pickup has not settled.
  bool CollectLoot();
  bool Collected() const { return _collected; }

  static void Describe(pb::Fields<PowerUp>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<pb::Handle<Loot>> _loot;  ///< its pickups, children of the power-up
  bool _collected = false;
  pb::Handle<Sensor> _sensor;
};

}  // namespace planetbot
