#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace pb {

/// Pulls particles towards its object, headless: only its placement and strength are kept.
class ParticleForceField : public Component {
 public:
  float Gravity = 1;  ///< pull, metres per second squared

  static void Describe(Fields<ParticleForceField>& f) { f.Field("Gravity", &ParticleForceField::Gravity); }
};

}  // namespace pb
