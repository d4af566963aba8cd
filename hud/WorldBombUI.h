#pragma once

#include "level/BombRing.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A bomb's defuse ring over the bomb: four parts, each a quarter of the defuse duration.
/// Parts 1 to 3 raise `OnDefusePart` (the level's `WorldBombEvents` event), the fourth
/// `OnDefuseBomb`. An interrupted part starts again from empty; finished parts stay.
class WorldBombUI : public BombRing {
 public:
  static inline pb::Event<> OnDefuseBomb;
  static constexpr int TotalParts = 4;

  bool Complete() const override { return _parts >= TotalParts; }
  bool Interacting() const override { return _interacting; }
  int CompletedParts() const { return _parts; }
  float PartProgress() const { return _partProgress; }
  void SetDefuseDuration(float seconds) override;
  void SetBombPosition(const pb::Vector3& position) override;
  void SetInteracting(bool interacting) override;

  static void Describe(pb::Fields<WorldBombUI>& f) {
    f.Field("_positionOffset", &WorldBombUI::_positionOffset)
        .Field("_loaderUI", &WorldBombUI::_loaderUI)
        .Field("_progressImage", &WorldBombUI::_progressImage);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowLoader(bool shown);

  pb::Vector3 _positionOffset{0, 3, 0};  ///< world units above the bomb
  pb::Handle<pb::GameObject> _loaderUI;
  pb::Handle<pb::CanvasImage> _progressImage;
  bool _interacting = false;
  int _parts = 0;
  float _partProgress = 0;  ///< of the current part, 0..1
  float _partSpeed = 1;     ///< progress per second of one part
};

}  // namespace planetbot
