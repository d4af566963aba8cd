#pragma once

#include <string>

#include "hud/HudBanner.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"

namespace planetbot {

/// The arena wave banner: "Next Wave in 05s" while the next wave waits, else "Wave 2/3". Its
/// text follows the level controller every frame, shown or not, so it is current when it
/// fades in.
class ArenaUI : public HudBanner {
 public:
  void Show();
  void Hide();
  /// "Next Wave in {0:D2}s" while `secondsToSpawn` is above 0, else "Wave {spawned}/{total}".
  static std::string WaveText(int totalWaves, int spawnedWaves, int secondsToSpawn);

  static void Describe(pb::Fields<ArenaUI>& f) {
    DescribeBanner(f);
    f.Field("_waveText", &ArenaUI::_waveText).Field("_backgroundRect", &ArenaUI::_backgroundRect);
  }

 protected:
  void Update() override;

 private:
  void UpdateText();

  pb::Handle<pb::CanvasText> _waveText;
  pb::Handle<pb::RectTransform> _backgroundRect;
  int _totalWaves = -1;
  int _spawnedWaves = -1;
  int _secondsToSpawn = -1;
};

}  // namespace planetbot
