#pragma once

#include "platform/canvas/IPointerClickHandler.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A tappable widget: a click on it (or on a child without its own click handler) invokes
/// `OnClick` while the button is interactable.
class CanvasButton : public Component, public IPointerClickHandler {
 public:
  bool Interactable = true;
  EventList<> OnClick;  ///< listeners assigned in content

  void OnPointerClick(const PointerEventData& eventData) override;

  static void Describe(Fields<CanvasButton>& f) {
    f.Field("Interactable", &CanvasButton::Interactable).Field("OnClick", &CanvasButton::OnClick);
  }
};

}  // namespace pb
