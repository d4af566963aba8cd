/*
 * Gives canvases their size in canvas units and their draw order, and makes sure the pointer
 * system exists once one awakes.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>

#include "platform/canvas/CanvasEventSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"

namespace pb {

PB_REGISTER_COMPONENT(Canvas);

void Canvas::Awake() {
  // Pointers reach canvases through the event system: make sure it listens.
  Engine::Current().GetSystem<CanvasEventSystem>();
}

Vector2 Canvas::ScreenSize() {
  return {static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
}

Vector2 Canvas::CanvasSize() const {
  // A factor of zero or less counts as 1; a 1920 by 1080 screen at factor 2 gives 960 by 540.
  float scale = ScaleFactor > 0 ? ScaleFactor : 1;
  return ScreenSize() / scale;
}

bool Canvas::IsNested() const {
  for (GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : Engine::Current().FindObjectsOfType<Canvas>())
    if (!c->IsNested()) out.push_back(c);
  // Stable, so canvases of equal order keep the order in which they were found.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  return out;
}

}  // namespace pb
