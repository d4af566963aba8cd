#pragma once

#include <vector>

namespace pb {

class Engine;
class UIPanel;

/// The engine system that runs the panels of enabled UI documents once per frame, after
/// LateUpdate: transitions on the real-time clock, then layout and geometry events.
class UISystem {
 public:
  explicit UISystem(Engine& engine);

  void Register(UIPanel* panel);
  void Unregister(UIPanel* panel);
  /// The running panels, lowest sorting order first (ties in registration order).
  std::vector<UIPanel*> Panels() const;
  void Update(float realSeconds);

 private:
  Engine& _engine;
  std::vector<UIPanel*> _panels;
};

}  // namespace pb
