/*
 * Gives the playing track a last fade and times the object's removal to match.
 */
#include "foundation/audio/MusicPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace planetbot {

void MusicPlayer::FadeOutAndDestroy() {
  MusicSource* current = _currentSource.Get();
  if (!current) return;
  // Makes Following() false from here on, so a derived player that checks it starts no other track
  // during the fade.
  _destroy = true;
  pb::Engine::Current().DontDestroyOnLoad(&GetGameObject());
  current->FadeOut(_crossFadeDuration);
  pb::Object::Destroy(&GetGameObject(), _crossFadeDuration);
}

}  // namespace planetbot
