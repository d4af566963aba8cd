/*
 * Shows coin particles over the UI and fires them on a click. Awake looks up the UI elements,
 * Start builds the render texture that links the effects camera to the overlay, and OnEnable
 * subscribes to the button. An element or handle may be null, and the step that needs it is then
 * skipped.
 */
#include "foundation/effects/CoinsVfx.h"

#include "foundation/effects/UiVfxHelper.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(CoinsVfx);

void CoinsVfx::FindElements() {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document) return;
  auto& root = document->RootVisualElement();
  _vfxOverlay = root.Q("vfx-overlay");
  _coinsButton = root.Q("coins-button");
  _coinsLabel = root.Q("coins-label");
}

void CoinsVfx::Awake() {
  pb::Application::SetTargetFrameRate(60);
  FindElements();
}

void CoinsVfx::Start() {
  pb::Camera* ui = _uiCamera.Get();
  if (!ui) return;
  _renderTexture = std::make_shared<pb::RenderTexture>(ui->PixelWidth(), ui->PixelHeight());
  // The overlay is given this name, not the texture itself, as its background image.
  _renderTexture->Name = "VFX Render Texture";
  _renderTexture->UseDynamicScale = true;
  _renderTexture->Create();
  if (pb::Camera* vfx = _vfxCamera.Get()) vfx->TargetTexture = _renderTexture;
  if (_vfxOverlay) _vfxOverlay->SetBackgroundImage(_renderTexture->Name);
}

void CoinsVfx::OnEnable() {
  // A second attempt, for a button that was not found in Awake.
  if (!_coinsButton) FindElements();
  if (_coinsButton)
    _click = _coinsButton->OnClick.Subscribe([this](const pb::ClickEvent&) { OnCoinsClicked(); });
}

void CoinsVfx::OnDisable() {
  _click.Reset();
}

void CoinsVfx::OnCoinsClicked() {
  pb::Camera* vfx = _vfxCamera.Get();
  if (!vfx) return;
  // Placed anew at each click, so the pull follows the label if the layout has moved it.
  if (pb::ParticleForceField* field = _coinForceField.Get(); field && _coinsLabel)
    UiVfxHelper::PositionToElement(*_coinsLabel, field->GetTransform(), *vfx);
  if (pb::ParticleSystem* coins = _coinParticles.Get()) {
    // Moved before Play, so that the burst starts at the button.
    if (_coinsButton) UiVfxHelper::PositionToElement(*_coinsButton, coins->GetTransform(), *vfx);
    coins->Play();
  }
}

}  // namespace planetbot
