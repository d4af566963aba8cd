#pragma once

#include <vector>

#include "hud/HudBanner.h"
#include "hud/PlateLockUI.h"
#include "platform/canvas/RectTransform.h"

namespace planetbot {

class Section;

/// The plate row: one lock per pressure plate of the section the robot is in, made from a lock
/// template kept outside the row, the row as wide as its locks.
class PlatesUI : public HudBanner {
 public:
  /// Rebuilds the locks for `section` and fades in; nothing while shown.
  void Show(Section& section);
  /// Releases the plates (the locks stay until the next rebuild) and fades out.
  void Hide();
  std::vector<PlateLockUI*> Locks() const;

  static void Describe(pb::Fields<PlatesUI>& f) {
    DescribeBanner(f);
    f.Field("_backgroundRect", &PlatesUI::_backgroundRect)
        .Field("_lockTemplate", &PlatesUI::_lockTemplate)
        .Field("_lockPadding", &PlatesUI::_lockPadding)
        .Field("_lockWidth", &PlatesUI::_lockWidth);
  }

 private:
  void Rebuild(Section& section);

  pb::Handle<pb::RectTransform> _backgroundRect;
  pb::Handle<PlateLockUI> _lockTemplate;
  float _lockPadding = 12;  ///< canvas units of row beside the locks
  float _lockWidth = 108;   ///< canvas units of row per lock
  std::vector<pb::Handle<PlateLockUI>> _locks;
};

}  // namespace planetbot
