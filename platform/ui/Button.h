#pragma once

#include "platform/ui/Label.h"

namespace pb {

/// A clickable text element. Clicks arrive through `OnClick` while the button is enabled.
class Button : public Label {
 public:
  Button() { AddClass("button"); }
  const char* KindName() const override { return "Button"; }
};

}  // namespace pb
