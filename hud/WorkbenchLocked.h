#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasText.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The locked workbench's notice: hidden at start, its label's text followed by the level
/// that unlocks the workbench.
class WorkbenchLocked : public pb::Component {
 public:
  void Show();
  void Hide();

  static void Describe(pb::Fields<WorkbenchLocked>& f) {
    f.Field("_lockedText", &WorkbenchLocked::_lockedText);
    f.Method("Show", &WorkbenchLocked::Show).Method("Hide", &WorkbenchLocked::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  pb::Handle<pb::CanvasText> _lockedText;
  pb::Handle<pb::CanvasGroup> _canvasGroup;
};

}  // namespace planetbot
