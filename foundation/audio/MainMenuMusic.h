#pragma once

#include "foundation/audio/MainMenuMusicScene.h"
#include "foundation/audio/MusicSource.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The menu's music: one of three tracks (menu, rank-up, chest), cross-faded whenever the
/// screens ask for another, and faded out across the scene change when the menu is left.
/// The latest created is `Instance`.
class MainMenuMusic : public pb::Component {
 public:
  MainMenuMusic() = default;
  ~MainMenuMusic() override;

  /// The registered instance, or null while none is loaded.
  static MainMenuMusic* Instance();

  /// The track that should play; the screens set it, the next frame follows it.
  MainMenuMusicScene MusicScene = MainMenuMusicScene::MainMenu;

  /// With a track playing: keeps this object across the coming scene change, fades the track
  /// out and removes the object once the fade is over. Otherwise nothing.
  void FadeOutAndDestroy();
  /// The track playing now, or null.
  MusicSource* CurrentSource() const { return _currentSource.Get(); }

  static void Describe(pb::Fields<MainMenuMusic>& f) {
    f.Field("_crossFadeDuration", &MainMenuMusic::_crossFadeDuration)
        .Field("_mainMenu", &MainMenuMusic::_mainMenu)
        .Field("_rankUp", &MainMenuMusic::_rankUp)
        .Field("_chest", &MainMenuMusic::_chest);
    f.Method("FadeOutAndDestroy", &MainMenuMusic::FadeOutAndDestroy);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override { _focus = focused; }

 private:
  MusicSource* SourceOf(MainMenuMusicScene scene) const;

  float _crossFadeDuration = 0.5f;  ///< seconds, >= 0; fade time of each track
  pb::Handle<MusicSource> _mainMenu;
  pb::Handle<MusicSource> _rankUp;
  pb::Handle<MusicSource> _chest;
  pb::Handle<MusicSource> _currentSource;
  bool _focus = true;
  bool _destroy = false;
};

}  // namespace planetbot
