#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

/// The glow of a slasher's blades: the "_EmissionColor" of one material slot of the blades'
/// renderer, set at rest when the blades first run and faded between the rest and attack
/// colours whenever the attacking flag flips. The minion's and the boss's blades share it.
class EnemyBladeGlow {
 public:
  static constexpr const char* Property = "_EmissionColor";

  /// The rest colour at once. A renderer without the slot logs an error naming `owner`
  /// once; the glow then does nothing.
  void Start(pb::Component& owner, const pb::Handle<pb::Renderer>& renderer, int slot, const pb::Color& rest);
  /// Fades to the attack or rest colour when `attacking` differs from the glow's state; the
  /// fade replaces a running one.
  void Update(pb::Component& owner, bool attacking, const pb::Color& attack, const pb::Color& rest,
              float duration, pb::Ease ease);

  bool Active() const { return _active; }

 private:
  pb::Handle<pb::Renderer> _renderer;
  int _slot = 1;
  bool _active = false;
  bool _usable = false;
};

}  // namespace planetbot
