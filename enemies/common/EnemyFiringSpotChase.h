#pragma once

#include <memory>
#include <optional>

#include "enemies/core/EnemyState.h"
#include "platform/core/Math.h"

namespace planetbot {

/// Within `distance` of the target on the ground, and in sight of it (none without a target).
bool InReachAndSight(const EnemyContext& context, float distance);

/// The chase of the kinds that fire from a distance: walks to a side-step firing spot from
/// the level's strafing service, keeps it while it stays in reach and in sight of the target,
/// and seeks another once it does not (the target's own position when there is none). Each
/// kind's chase names its reach and its next state.
class EnemyFiringSpotChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;

  /// The ground distance within which a spot counts as a firing spot.
  virtual float StartAttackDistance() const = 0;
  /// Within `StartAttackDistance` of the target and in sight of it.
  bool IsValidAttackPosition(const EnemyContext& context, const pb::Vector3& position) const;
  const std::optional<pb::Vector3>& Destination() const { return _destination; }

 private:
  bool RefreshDestination(const EnemyContext& context);

  std::optional<pb::Vector3> _destination;  ///< the firing spot walked to
};

}  // namespace planetbot
