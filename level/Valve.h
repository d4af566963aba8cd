#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace pb {
class BoxCollider;
}

namespace planetbot {

class Fence;
class Player;

/// The gate at a section's entrance: solid until the level controller opens it, passed when
/// the robot leaves its trigger (or lands) on the far side, after which it may close again.
class Valve : public pb::Component {
 public:
  static inline pb::Event<Valve&> OnValvePassed;

  pb::EventList<> OnPassed;
  pb::EventList<> OnEnter;
  pb::EventList<> OnExit;

  bool Passed() const { return _passed; }
  /// Makes the gate passable; nothing once passed.
  void Open();
  /// Re-arms a passed valve and opens it again.
  void OnRespawn();
  /// Whether the target lies on the far side, along the valve's forward direction.
  bool IsInFront(const pb::Transform& target) const;
  void TestPass(Player& player);

  static void Describe(pb::Fields<Valve>& f) {
    f.Field("CloseOnPass", &Valve::_closeOnPass)
        .Field("OnPassed", &Valve::OnPassed)
        .Field("OnEnter", &Valve::OnEnter)
        .Field("OnExit", &Valve::OnExit);
    f.Method("Open", &Valve::Open).Method("OnRespawn", &Valve::OnRespawn);
  }

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetSolid(bool solid);

  bool _closeOnPass = true;
  pb::Handle<pb::BoxCollider> _collider;
  pb::Handle<Fence> _fence;  ///< the visible gate on the same object, optional
  pb::Handle<Player> _player;
  bool _playerTrigger = false;
  bool _passed = false;
  pb::Subscription _onPlayerSpawned;
  pb::Subscription _onJetpackLand;
};

}  // namespace planetbot
