#pragma once

#include <vector>

#include "platform/ui/VisualElement.h"

namespace pb {

/// One burst of a particle element, as recorded.
struct ParticleBurst {
  double RealTime = 0;   ///< real seconds since the engine started
  Vector2 Origin{0, 0};  ///< centre of the element's bounds, panel units
  int Count = 0;
};

/// An element that plays particle bursts. Headless: each burst is recorded.
class ParticleElement : public VisualElement {
 public:
  int Count = 20;  ///< particles per burst, >= 0
  ParticleElement() { AddClass("particles"); }
  const char* KindName() const override { return "Particles"; }

  void Burst();
  const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
  void ClearBursts() { _bursts.clear(); }

 private:
  std::vector<ParticleBurst> _bursts;
};

}  // namespace pb
