#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/VisualElement.h"

namespace pb {

/// Shows a UI document from content on its own panel. The tree is built when the component
/// wakes (or when first asked for its root); a missing or broken document is logged and
/// leaves an empty root. While enabled the panel takes part in the frame: transitions
/// advance on the real-time clock, then layout and geometry events, after LateUpdate.
class UIDocument : public Component {
 public:
  std::string Source;            ///< content path of the document ("UI/Splash.xml"); empty for none
  float ReferenceWidth = 1080;   ///< panel units across at the reference resolution, > 0
  float ReferenceHeight = 1920;  ///< panel units down at the reference resolution, > 0
  float Match = 0;               ///< 0 follows the screen width, 1 its height, 0 .. 1
  int SortingOrder = 0;          ///< documents with a higher order lie over lower ones

  UIDocument();
  ~UIDocument() override;

  /// The document's root element (the panel's root, filling the screen).
  VisualElement& RootVisualElement();
  std::shared_ptr<VisualElement> RootPointer();
  UIPanel& Panel();

  static void Describe(Fields<UIDocument>& f) {
    f.Field("Source", &UIDocument::Source)
        .Field("ReferenceWidth", &UIDocument::ReferenceWidth)
        .Field("ReferenceHeight", &UIDocument::ReferenceHeight)
        .Field("Match", &UIDocument::Match)
        .Field("SortingOrder", &UIDocument::SortingOrder);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnsureLoaded();

  std::unique_ptr<UIPanel> _panel;
  bool _loaded = false;
  bool _registered = false;
};

}  // namespace pb
