#pragma once

#include "foundation/audio/MainMenuMusicScene.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/audio/MusicSource.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The menu's music: one of three tracks (menu, rank-up, chest), cross-faded whenever the
/// screens ask for another, and faded out across the scene change when the menu is left.
/// The latest created is `Instance`.
class MainMenuMusic : public MusicPlayer {
 public:
  MainMenuMusic() = default;
  ~MainMenuMusic() override;

  /// The registered instance, or null while none is loaded.
  static MainMenuMusic* Instance();

  /// The track that should play; the screens set it, the next frame follows it.
  MainMenuMusicScene MusicScene = MainMenuMusicScene::MainMenu;

  static void Describe(pb::Fields<MainMenuMusic>& f) {
    DescribePlayer(f);
    f.Field("_mainMenu", &MainMenuMusic::_mainMenu)
        .Field("_rankUp", &MainMenuMusic::_rankUp)
        .Field("_chest", &MainMenuMusic::_chest);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  MusicSource* SourceOf(MainMenuMusicScene scene) const;

  pb::Handle<MusicSource> _mainMenu;
  pb::Handle<MusicSource> _rankUp;
  pb::Handle<MusicSource> _chest;
};

}  // namespace planetbot
