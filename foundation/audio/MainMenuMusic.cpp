#include "foundation/audio/MainMenuMusic.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MainMenuMusic);

namespace {
MainMenuMusic*& InstanceRef() {
  static MainMenuMusic* instance = nullptr;
  return instance;
}
}  // namespace

// Also here, so that no path of destruction leaves the instance dangling.
MainMenuMusic::~MainMenuMusic() {
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

MainMenuMusic* MainMenuMusic::Instance() {
  return InstanceRef();
}

void MainMenuMusic::Awake() {
  InstanceRef() = this;
}

void MainMenuMusic::OnDestroy() {
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

MusicSource* MainMenuMusic::SourceOf(MainMenuMusicScene scene) const {
  switch (scene) {
    case MainMenuMusicScene::MainMenu:
      return _mainMenu.Get();
    case MainMenuMusicScene::RankUp:
      return _rankUp.Get();
    case MainMenuMusicScene::Chest:
      return _chest.Get();
  }
  return nullptr;
}

void MainMenuMusic::Update() {
  if (!Following()) return;
  MusicSource* wanted = SourceOf(MusicScene);
  MusicSource* current = _currentSource.Get();
  if (current && current != wanted) {
    current->FadeOut(_crossFadeDuration);
    _currentSource = nullptr;
    current = nullptr;
  }
  // The old track fading out while the new one fades in makes the cross-fade.
  if (!current && wanted) {
    wanted->FadeIn(_crossFadeDuration, 0);
    _currentSource = wanted;
  }
}

}  // namespace planetbot
