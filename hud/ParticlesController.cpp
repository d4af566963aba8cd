/*
 * Plays a coin or part burst: the request raises its event at once, then a coroutine moves the
 * spawner, waits a frame, fires the particles and reports the collection to the audio feedback.
 * Awake finds the elements by name and throws when one is missing, so a broken document shows up
 * before the first burst.
 */
#include "hud/ParticlesController.h"

#include "foundation/audio/AudioFeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ParticlesController);

void ParticlesController::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document)
    throw pb::InvalidOperationError("The particles need a UI document on their object or a parent.");
  auto& root = document->RootVisualElement();
  auto find = [&](const char* name) {
    auto element = root.Q(name);
    if (!element)
      throw pb::InvalidOperationError(std::string("The particles have no element \"") + name + "\".");
    return element;
  };
  _coinsSpawner = find("coins-spawner");
  _partsSpawner = find("parts-spawner");
  // The cast yields null for an element of another type, which the check below turns into an
  // error.
  CoinsParticles = std::dynamic_pointer_cast<pb::ParticleElement>(find("coins-particles"));
  PartsParticles = std::dynamic_pointer_cast<pb::ParticleElement>(find("parts-particles"));
  if (!CoinsParticles || !PartsParticles)
    throw pb::InvalidOperationError(
        "The particles' \"coins-particles\" and \"parts-particles\" must be particle elements.");
}

void ParticlesController::PlayCoins(const pb::VisualElement* origin) {
  pb::Log::Info("Particles: coins");
  OnCoinsParticles.Invoke();
  // Shares ownership of the origin with the coroutine, so a non-null origin must already be held
  // by a shared_ptr.
  StartCoroutine(Burst(CoinsParticles, _coinsSpawner, origin ? origin->shared_from_this() : nullptr, true));
}

void ParticlesController::PlayParts(const pb::VisualElement* origin) {
  pb::Log::Info("Particles: parts");
  OnPartsParticles.Invoke();
  StartCoroutine(Burst(PartsParticles, _partsSpawner, origin ? origin->shared_from_this() : nullptr, false));
}

// The pointers are taken by value because the coroutine runs on after the caller returns;
// references could dangle across the wait.
pb::StepList ParticlesController::Burst(std::shared_ptr<pb::ParticleElement> particles,
                                        std::shared_ptr<pb::VisualElement> spawner,
                                        std::shared_ptr<const pb::VisualElement> origin, bool coins) {
  if (spawner) {
    if (origin) {
      // Bounds of 40 x 20 at (100, 50) put the spawner at left 120, top 60.
      const pb::Vector2 centre = origin->WorldBound().Center();
      spawner->SetLeft(pb::StyleLength::Px(centre.x));
      spawner->SetTop(pb::StyleLength::Px(centre.y));
    } else {
      spawner->SetLeft(pb::StyleLength::Percent(50));
      spawner->SetTop(pb::StyleLength::Percent(50));
    }
  }
  // Gives the layout a frame to take in the spawner's new position before the particles start.
  co_await pb::NextFrame();
  if (particles) particles->Burst();
  if (auto* audio = AudioFeedbackEvents::Instance()) {
    if (coins)
      audio->OnGeneralCollectCoins();
    else
      audio->OnGeneralCollectParts();
  }
}

}  // namespace planetbot
