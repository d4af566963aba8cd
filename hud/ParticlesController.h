#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/ui/ParticleElement.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// Plays a screen's coin and tech-part particle bursts, from the centre of an element or
/// from the screen centre, and tells listeners (normally the resource bar's animator) that a
/// burst started. On the object of a UI document or under it.
class ParticlesController : public pb::Component {
 public:
  std::shared_ptr<pb::ParticleElement> CoinsParticles;  ///< "coins-particles"
  std::shared_ptr<pb::ParticleElement> PartsParticles;  ///< "parts-particles"

  pb::EventList<> OnCoinsParticles;  ///< listeners assigned in content
  pb::EventList<> OnPartsParticles;  ///< listeners assigned in content

  /// Raises `OnCoinsParticles` at once; the particles start one frame later from the centre
  /// of `origin` (the screen centre without one).
  void PlayCoins(const pb::VisualElement* origin = nullptr);
  void PlayParts(const pb::VisualElement* origin = nullptr);

  static void Describe(pb::Fields<ParticlesController>& f) {
    f.Field("OnCoinsParticles", &ParticlesController::OnCoinsParticles)
        .Field("OnPartsParticles", &ParticlesController::OnPartsParticles);
  }

 protected:
  void Awake() override;

 private:
  pb::StepList Burst(std::shared_ptr<pb::ParticleElement> particles,
                     std::shared_ptr<pb::VisualElement> spawner,
                     std::shared_ptr<const pb::VisualElement> origin, bool coins);

  std::shared_ptr<pb::VisualElement> _coinsSpawner;  ///< "coins-spawner"
  std::shared_ptr<pb::VisualElement> _partsSpawner;  ///< "parts-spawner"
};

}  // namespace planetbot
