#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// Ground-plane distances and angles, a level look rotation and the line-of-sight tests
/// against the "Covers" layer that the player, enemies, traps and loot share.
class Vector3Extensions {
 public:
  /// Distance with the heights ignored.
  static float GroundDistance(const pb::Vector3& origin, const pb::Vector3& destination);
  /// Unsigned angle in degrees (0..180) between the ground projections; 0 when either is
  /// vertical or zero.
  static float GroundAngle(const pb::Vector3& a, const pb::Vector3& b);
  /// Rotation facing from `from` towards `to` in the ground plane, with world up as its up.
  /// Two points above one another give the identity rotation.
  static pb::Quaternion GroundLookRotation(const pb::Vector3& from, const pb::Vector3& to);
  /// No cover on the segment between the two points, both taken at the height 0.5.
  static bool LineOfSight(const pb::Vector3& from, const pb::Vector3& to);
  /// No cover on the segment between the two points, each raised by 1.
  static bool LineOfSightV2(const pb::Vector3& from, const pb::Vector3& to);
};

}  // namespace planetbot
