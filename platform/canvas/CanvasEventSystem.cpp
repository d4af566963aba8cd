/*
 * Turns each pointer report into widget callbacks by settling layouts, raycasting for the topmost
 * graphic and then acting on the phase. A small state per pointer id carries the press, drag and
 * click targets from the down report to the up report, together with the list of hovered objects.
 * The up report removes that state. Targets are kept as handles and looked up again at delivery,
 * since callbacks may change the widget tree between reports.
 */
#include "platform/canvas/CanvasEventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGraphic.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasLayoutSystem.h"
#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerEnterHandler.h"
#include "platform/canvas/IPointerExitHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/ScriptObjectTargets.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace pb {

namespace {

template <class I>
bool HasHandler(const GameObject& o) {
  for (auto& c : o.GetComponentList())
    if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) return true;
  return false;
}

/// The object itself or its nearest ancestor with an enabled handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->GetParent())
    if (HasHandler<I>(*o)) return o;
  return nullptr;
}

/// Tells every enabled handler of kind I on the object; one that throws is logged.
template <class I>
void Deliver(GameObject* target, void (I::*fn)(const PointerEventData&), const PointerEventData& data) {
  if (!target) return;
  // Gathered first because a callback may add or remove components on the target, which would
  // disturb a walk over the live list; each handle is checked again just before its call.
  std::vector<Handle<Component>> handlers;
  for (auto& c : target->GetComponentList())
    if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
  for (auto& h : handlers) {
    Component* c = h.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      (dynamic_cast<I*>(c)->*fn)(data);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "canvas pointer handler");
    }
  }
}

}  // namespace

CanvasEventSystem::CanvasEventSystem(Engine& engine) {
  RegisterScriptObjectTargets();
  // The canvases lie under the document panels and take whatever reaches them.
  _subscription = engine.GetSystem<InputSystem>().AddPointerReceiver(PointerLayers::Canvases,
                                                                     [this](const PointerInput& p) {
                                                                       HandlePointer(p);
                                                                       return true;
                                                                     });
}

CanvasGraphic* CanvasEventSystem::Raycast(Vector2 screenPoint) {
  auto canvases = Canvas::RootCanvasesInDrawOrder();
  // Walks both lists backwards, so what is drawn last is tested first. Nested canvases are absent
  // from this list, but their graphics are found among the root's children.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    if ((*c)->RenderMode != CanvasRenderMode::ScreenSpace) continue;
    auto graphics = (*c)->GetGameObject().GetComponentsInChildren<CanvasGraphic>();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->HitTest(screenPoint)) return *g;
  }
  return nullptr;
}

void CanvasEventSystem::UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data) {
  std::vector<Handle<GameObject>> now;
  // A hit under a non-interactable group leaves the new list empty, so the objects hovered before
  // get their exits.
  if (hit && CanvasGroup::EffectiveInteractable(*hit))
    for (GameObject* o = hit; o; o = o->GetParent()) now.emplace_back(o);
  auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
  };
  auto before = std::move(state.Hovered);
  state.Hovered = now;
  // Exits run from the deepest object up and enters from the outermost down. Moving between two
  // children of one panel exits the first child and enters the second, while the panel hears
  // neither.
  for (auto& h : before)
    if (h && !contains(now, h))
      Deliver<IPointerExitHandler>(h.Get(), &IPointerExitHandler::OnPointerExit, data);
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (*it && !contains(before, *it))
      Deliver<IPointerEnterHandler>(it->Get(), &IPointerEnterHandler::OnPointerEnter, data);
}

void CanvasEventSystem::HandlePointer(const PointerInput& input) {
  // Rects marked this frame are placed before anything is hit-tested against them.
  CanvasLayoutSystem::Current().RebuildPending();
  PointerState& state = _pointers[input.PointerId];
  CanvasGraphic* graphic = Raycast(input.Position);
  GameObject* hit = graphic ? &graphic->GetGameObject() : nullptr;

  PointerEventData data;
  data.PointerId = input.PointerId;
  data.Position = input.Position;
  // A press has no earlier position to measure from, so its delta is zero.
  data.Delta = input.Phase == PointerPhase::Down ? Vector2(0, 0) : input.Position - state.LastPosition;
  data.Hit = hit;
  state.LastPosition = input.Position;

  switch (input.Phase) {
    case PointerPhase::Down: {
      state = PointerState{};
      state.Down = true;
      state.PressPosition = state.LastPosition = input.Position;
      data.PressPosition = input.Position;
      UpdateHover(state, hit, data);
      // Under a non-interactable group the three targets stay null, so the later drag and click
      // checks fail for this whole press.
      if (hit && CanvasGroup::EffectiveInteractable(*hit)) {
        state.Press = FindHandler<IPointerDownHandler>(hit);
        state.Drag = FindHandler<IDragHandler>(hit);
        state.Click = FindHandler<IPointerClickHandler>(hit);
      }
      Deliver<IPointerDownHandler>(state.Press.Get(), &IPointerDownHandler::OnPointerDown, data);
      break;
    }
    case PointerPhase::Move: {
      data.PressPosition = state.PressPosition;
      UpdateHover(state, hit, data);
      if (!state.Down) break;
      // Measured from the press position, not the last one: with a threshold of 10, a press at
      // (100, 100) moved to (104, 103) is 5 away and waits, while (106, 108) is exactly 10 away
      // and starts the drag. The same report then also delivers OnDrag.
      if (!state.Dragging && state.Drag &&
          glm::length(input.Position - state.PressPosition) >= std::max(DragThreshold, 0.0f)) {
        state.Dragging = true;
        data.Dragging = true;
        Deliver<IBeginDragHandler>(state.Drag.Get(), &IBeginDragHandler::OnBeginDrag, data);
      }
      data.Dragging = state.Dragging;
      if (state.Dragging) Deliver<IDragHandler>(state.Drag.Get(), &IDragHandler::OnDrag, data);
      break;
    }
    case PointerPhase::Up: {
      // Moved out before the entry is erased, since the state reference is dead from there on; the
      // callbacks below work from the local copy.
      PointerState ended = std::move(state);
      _pointers.erase(input.PointerId);
      data.PressPosition = ended.PressPosition;
      data.Dragging = ended.Dragging;
      Deliver<IPointerUpHandler>(ended.Press.Get(), &IPointerUpHandler::OnPointerUp, data);
      if (ended.Dragging) Deliver<IEndDragHandler>(ended.Drag.Get(), &IEndDragHandler::OnEndDrag, data);
      GameObject* click = ended.Click.Get();
      // The search is repeated from the object now under the pointer, so releasing over another
      // child of the pressed button, one without a click handler of its own, still counts as a
      // click.
      if (click && !ended.Dragging && FindHandler<IPointerClickHandler>(hit) == click &&
          CanvasGroup::EffectiveInteractable(*click))
        Deliver<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick, data);
      // A lifted finger is over nothing any more.
      PointerState gone;
      gone.Hovered = std::move(ended.Hovered);
      UpdateHover(gone, nullptr, data);
      break;
    }
  }
}

}  // namespace pb
