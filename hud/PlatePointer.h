#pragma once

#include <string>

#include "hud/Pointer.h"
#include "level/Plate.h"

namespace planetbot {

/// The pointer toward a pressure plate, with the plate's icon and, while the plate is on, its
/// fill; both stay upright while the arrow turns.
class PlatePointer : public Pointer {
 public:
  pb::Handle<Plate> TargetPlate;

  pb::Transform* Target() const override;

  static void Describe(pb::Fields<PlatePointer>& f) {
    DescribePointer(f);
    f.Field("_activePointer", &PlatePointer::_activePointer)
        .Field("_inactivePointer", &PlatePointer::_inactivePointer)
        .Field("_activeIcon", &PlatePointer::_activeIcon)
        .Field("_inactiveIcon", &PlatePointer::_inactiveIcon)
        .Field("_icon", &PlatePointer::_icon)
        .Field("_progress", &PlatePointer::_progress);
  }

 protected:
  void StartStep() override;
  void FrameStep() override;
  void SetAlpha(float alpha) override;

 private:
  std::string _activePointer;
  std::string _inactivePointer;
  std::string _activeIcon;
  std::string _inactiveIcon;
  pb::Handle<pb::CanvasImage> _icon;
  pb::Handle<pb::CanvasImage> _progress;
};

}  // namespace planetbot
