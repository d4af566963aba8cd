#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/presentation/Camera.h"
#include "platform/presentation/ParticleForceField.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/RenderTexture.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// Prototype of the coin burst behind the menu's coin counter: a click on the coins button
/// plays coin particles at the button, drawn by the effects camera into a render texture
/// shown on the overlay, and pulled towards the coins label.
class CoinsVfx : public pb::Component {
 public:
  static void Describe(pb::Fields<CoinsVfx>& f) {
    f.Field("_uiCamera", &CoinsVfx::_uiCamera)
        .Field("_vfxCamera", &CoinsVfx::_vfxCamera)
        .Field("_coinParticles", &CoinsVfx::_coinParticles)
        .Field("_coinForceField", &CoinsVfx::_coinForceField);
  }

  const std::shared_ptr<pb::RenderTexture>& RenderTarget() const { return _renderTexture; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindElements();
  void OnCoinsClicked();

  pb::Handle<pb::Camera> _uiCamera;
  pb::Handle<pb::Camera> _vfxCamera;
  pb::Handle<pb::ParticleSystem> _coinParticles;
  pb::Handle<pb::ParticleForceField> _coinForceField;
  std::shared_ptr<pb::VisualElement> _vfxOverlay;
  std::shared_ptr<pb::VisualElement> _coinsButton;
  std::shared_ptr<pb::VisualElement> _coinsLabel;
  std::shared_ptr<pb::RenderTexture> _renderTexture;
  pb::Subscription _click;
};

}  // namespace planetbot
