#pragma once

#include <string>

#include "platform/canvas/CanvasImage.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class Plate;

/// One lock of the plate row: shut while its plate is off, open with the plate's fill while it
/// is on, and full once the plates are switched off for good.
class PlateLockUI : public pb::Component {
 public:
  void BindPlate(Plate& plate);
  void ReleasePlate();
  Plate* BoundPlate() const { return _plate.Get(); }
  bool ShowsActive() const { return _active; }

  static void Describe(pb::Fields<PlateLockUI>& f) {
    f.Field("_progress", &PlateLockUI::_progress)
        .Field("_activeSprite", &PlateLockUI::_activeSprite)
        .Field("_inactiveSprite", &PlateLockUI::_inactiveSprite);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowState(bool active, bool force);

  pb::Handle<pb::CanvasImage> _progress;
  std::string _activeSprite;
  std::string _inactiveSprite;
  pb::Handle<pb::CanvasImage> _image;
  pb::Handle<Plate> _plate;
  bool _active = false;
};

}  // namespace planetbot
