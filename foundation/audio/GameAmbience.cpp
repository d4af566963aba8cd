/*
 * Ends the ambience by starting its fade and timing the object's destruction to the same duration.
 */
#include "foundation/audio/GameAmbience.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(GameAmbience);

void GameAmbience::Awake() {
  _ambienceSource = GetComponent<MusicSource>();
}

void GameAmbience::FadeOutAndDestroy() {
  // Without this the scene change would take the object away before the fade is over.
  pb::Engine::Current().DontDestroyOnLoad(&GetGameObject());
  if (auto* source = _ambienceSource.Get()) source->FadeOut(_crossFadeDuration);
  pb::Object::Destroy(&GetGameObject(), _crossFadeDuration);
}

}  // namespace planetbot
