#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The end-of-level view of a defeat.
///
/// STAND-IN for the in-level interface's view: `Show` at once does what its button does
/// (marks the run and leaves the level), so a level can be played to its end without the
/// interface. The interface's own view replaces this file and keeps these names.
class DefeatViewController : public pb::Component {
 public:
  void Show();

  static void Describe(pb::Fields<DefeatViewController>& f) { f.Method("Show", &DefeatViewController::Show); }
};

}  // namespace planetbot
