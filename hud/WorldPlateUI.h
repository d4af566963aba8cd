#pragma once

#include "level/PlateRing.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A pressure plate's ring over the plate: fills while the robot stands on it, turns active
/// when full and then drains by itself, whether or not the robot stays.
class WorldPlateUI : public PlateRing {
 public:
  bool Active() const override { return _active; }
  float Progress() const override { return _progress; }
  bool Interacting() const override { return _interacting; }
  void SetSecondsToActivate(float seconds) override;
  void SetSecondsToDeactivate(float seconds) override;
  void SetPlatePosition(const pb::Vector3& position) override;
  void SetInteracting(bool interacting) override { _interacting = interacting; }

  static void Describe(pb::Fields<WorldPlateUI>& f) {
    f.Field("_positionOffset", &WorldPlateUI::_positionOffset)
        .Field("_loaderUI", &WorldPlateUI::_loaderUI)
        .Field("_progressImage", &WorldPlateUI::_progressImage);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowProgress();
  void ShowLoader(bool shown);

  pb::Vector3 _positionOffset{0, 3, 0};  ///< world units above the plate
  pb::Handle<pb::GameObject> _loaderUI;
  pb::Handle<pb::CanvasImage> _progressImage;
  bool _interacting = false;
  bool _active = false;
  float _activateSpeed = 0;    ///< fill per second
  float _deactivateSpeed = 0;  ///< drain per second
  float _progress = 0;
};

}  // namespace planetbot
