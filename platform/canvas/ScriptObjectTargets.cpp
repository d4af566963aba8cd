/*
 * Lets input scripts address canvas widgets by a text path and ask what lies under a screen point.
 * Registration hands two functions to ScriptTargets: one finds the widget with a given path and
 * reports where its centre is or why it can't be used, the other names the graphic hit by a
 * raycast. Both read the live scene on each call.
 */
#include "platform/canvas/ScriptObjectTargets.h"

#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasEventSystem.h"
#include "platform/canvas/CanvasGraphic.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Preferences.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptTargets.h"

namespace pb {

namespace {

ScriptTarget Resolve(const std::string& path) {
  ScriptTarget target;
  target.Seen = "not found";
  for (RectTransform* rect : Engine::Current().FindObjectsOfType<RectTransform>(true)) {
    const GameObject& object = rect->GetGameObject();
    // Paths need not be unique: the first match decides the answer, even when it turns out
    // inactive or hidden.
    if (ScriptObjectPath(object) != path) continue;
    target.Found = true;
    target.Settled = true;  // canvas widgets have no style transitions
    if (!object.ActiveInHierarchy()) {
      target.Seen = "inactive";
      return target;
    }
    // Group alphas multiply up the whole hierarchy: two groups at 0.5 give 0.25, which still
    // counts as shown, while a single 0 hides the widget.
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->GetParent())
      if (auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->Alpha;
    if (alpha <= 0) {
      target.Seen = "group alpha 0";
      return target;
    }
    const CanvasRect local = rect->GetRect();
    if (local.Width <= 0 || local.Height <= 0 || !rect->RootCanvas()) {
      target.Seen = "an empty bound";
      return target;
    }
    const Vector2 centre = rect->LocalPointToScreenPoint(local.Center());
    // Only the centre is tested, so a widget partly off screen passes; a centre right on the edge
    // does too.
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(Device::ScreenWidth()) ||
        centre.y > static_cast<float>(Device::ScreenHeight())) {
      target.Seen = "its centre off screen";
      return target;
    }
    target.Shown = true;
    target.Centre = centre;
    target.Seen = "shown";
    return target;
  }
  return target;
}

// An empty name means that no graphic was hit.
std::string PickAt(Vector2 screenPoint) {
  CanvasGraphic* graphic = CanvasEventSystem::Raycast(screenPoint);
  return graphic ? graphic->GetGameObject().GetName() : std::string();
}

}  // namespace

// Gives the scene name, then each object from the root down, such as "Scene/Canvas/Button".
// Without a scene the path starts with the slash. Resolve compares the whole string exactly.
std::string ScriptObjectPath(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->GetParent()) chain.push_back(o);
  std::string path = object.GetScene() ? object.GetScene()->GetName() : std::string();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->GetName();
  return path;
}

void RegisterScriptObjectTargets() {
  ScriptTargets::SetObjectResolver(Resolve, PickAt);
}

}  // namespace pb
