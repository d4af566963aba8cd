#pragma once

#include "level/WorldBombEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A bomb's defuse ring of four parts: while the robot stands at the bomb the current part
/// fills; moving loses that part's progress, completed parts stay. Parts one to three raise
/// `OnDefusePart`, the fourth `OnDefuseBomb`.
///
/// STAND-IN for the in-level interface's ring (no drawing): the part rules only. The
/// interface's own ring replaces this file and keeps these names.
class WorldBombUI : public pb::Component, public WorldBombEvents {
 public:
  static inline pb::Event<> OnDefuseBomb;

  /// Each part takes a quarter of `seconds` (> 0) of standing.
  void SetDefuseDuration(float seconds);
  void SetBombPosition(const pb::Vector3& position);
  void SetInteracting(bool interacting);
  bool Complete() const { return _parts >= Parts; }
  int CompletedParts() const { return _parts; }
  /// The current part's progress, 0..1.
  float PartProgress() const { return _progress; }
  /// What the ring shows: (parts + progress) / 4.
  float Progress() const { return (static_cast<float>(_parts) + _progress) / Parts; }

  static void Describe(pb::Fields<WorldBombUI>&) {}

 protected:
  void Update() override;

 private:
  static constexpr int Parts = 4;

  bool _interacting = false;
  int _parts = 0;
  float _progress = 0;
  float _fillRate = 0.5f;
};

}  // namespace planetbot
