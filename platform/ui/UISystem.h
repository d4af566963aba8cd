#pragma once

#include <map>
#include <vector>

#include "platform/core/Event.h"

namespace pb {

class Engine;
class UIPanel;
struct PointerInput;

/// The engine system that runs the panels of enabled UI documents once per frame, after
/// LateUpdate: transitions on the real-time clock, then layout and geometry events.
///
/// It is also the panels' pointer surface (`PointerLayers::Panels`, over the canvases): a
/// finger that goes down is offered to the running panels from the topmost (highest sorting
/// order; on equal orders the one registered last) down, and the first panel with an element
/// under the point that takes pointers (`UIPanel::Pick`, even a disabled one) takes it: its
/// moves and release go to that panel wherever they happen. A point over no element of any
/// panel passes on to the canvases.
class UISystem {
 public:
  explicit UISystem(Engine& engine);

  void Register(UIPanel* panel);
  void Unregister(UIPanel* panel);
  /// The running panels, lowest sorting order first (ties in registration order).
  std::vector<UIPanel*> Panels() const;
  void Update(float realSeconds);
  /// One pointer report in screen pixels; whether a panel took it.
  bool HandlePointer(const PointerInput& input);

 private:
  bool Registered(UIPanel* panel) const;
  void SortInto(std::vector<UIPanel*>& out) const;

  Engine& _engine;
  std::vector<UIPanel*> _panels;
  std::vector<UIPanel*> _pass;             // the sorted copy Update walks, kept to reuse its memory
  std::map<int, UIPanel*> _pressedPanels;  // the panel each pressed pointer belongs to
  Subscription _pointer;
};

}  // namespace pb
