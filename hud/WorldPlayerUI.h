#pragma once

#include <string>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "player/PlayerHealthBar.h"

namespace planetbot {

/// The robot's health bar over it: the fill's picture follows the health band (full, high,
/// medium, low) and the bar bounces on every change, damage and healing alike.
class WorldPlayerUI : public PlayerHealthBar {
 public:
  void SetPlayerPosition(const pb::Vector3& position) override;
  void SetHealth(float fraction) override;
  void Remove() override;

  /// The fill picture of a health fraction's band.
  const std::string& GetHealthSprite(float fraction) const;

  static void Describe(pb::Fields<WorldPlayerUI>& f) {
    f.Field("_positionOffset", &WorldPlayerUI::_positionOffset)
        .Field("_healthBarImage", &WorldPlayerUI::_healthBarImage)
        .Field("_healthBackgroundImage", &WorldPlayerUI::_healthBackgroundImage)
        .Field("_healthBackgroundRect", &WorldPlayerUI::_healthBackgroundRect)
        .Field("_healthFullSprite", &WorldPlayerUI::_healthFullSprite)
        .Field("_healthHighSprite", &WorldPlayerUI::_healthHighSprite)
        .Field("_healthMediumSprite", &WorldPlayerUI::_healthMediumSprite)
        .Field("_healthLowSprite", &WorldPlayerUI::_healthLowSprite)
        .Field("_fillSpeed", &WorldPlayerUI::_fillSpeed)
        .Field("_hitScaleUp", &WorldPlayerUI::_hitScaleUp)
        .Field("_hitScaleUpDuration", &WorldPlayerUI::_hitScaleUpDuration)
        .Field("_hitScaleDownDuration", &WorldPlayerUI::_hitScaleDownDuration);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AnimateHit();

  pb::Vector3 _positionOffset{0, 0.1f, 0};  ///< world units from the robot's position
  pb::Handle<pb::CanvasImage> _healthBarImage;
  pb::Handle<pb::CanvasImage> _healthBackgroundImage;
  pb::Handle<pb::RectTransform> _healthBackgroundRect;
  std::string _healthFullSprite;
  std::string _healthHighSprite;
  std::string _healthMediumSprite;
  std::string _healthLowSprite;
  float _fillSpeed = 1;                  ///< fill change per second, > 0
  float _hitScaleUp = 1.3f;              ///< scale at the top of the bounce
  float _hitScaleUpDuration = 0.1f;      ///< seconds, >= 0
  float _hitScaleDownDuration = 0.175f;  ///< seconds, >= 0
  pb::Handle<pb::CanvasGroup> _canvasGroup;
};

}  // namespace planetbot
