#include "foundation/effects/UiVfxHelper.h"

#include "platform/core/Preferences.h"

namespace planetbot {

pb::Vector2 UiVfxHelper::PanelToScreen(const pb::UIPanel& panel, pb::Vector2 position) {
  float width = static_cast<float>(pb::Device::ScreenWidth());
  float height = static_cast<float>(pb::Device::ScreenHeight());
  // The panel runs top down and screen pixels bottom up: the corner where both start is the
  // screen's top left, the opposite one its bottom right.
  pb::Vector2 c0 = panel.ScreenToPanel({0, height});
  pb::Vector2 c1 = panel.ScreenToPanel({width, 0});
  return {(position.x - c0.x) / (c1.x - c0.x) * width, height - (position.y - c0.y) / (c1.y - c0.y) * height};
}

void UiVfxHelper::PositionToElement(const pb::VisualElement& element, pb::Transform& transform,
                                    const pb::Camera& vfxCamera) {
  const pb::UIPanel* panel = element.Panel();
  if (!panel) return;
  pb::Vector2 screen = PanelToScreen(*panel, element.WorldBound().Center());
  float depth = -vfxCamera.GetTransform().GetPosition().z;
  transform.SetPosition(vfxCamera.ScreenToWorldPoint(pb::Vector3(screen.x, screen.y, depth)));
}

}  // namespace planetbot
