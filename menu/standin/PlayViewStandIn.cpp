/*
 * Looks up a named view once in the parent document and switches its display at each tab
 * selection.
 */
#include "menu/standin/PlayViewStandIn.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayViewStandIn);

void PlayViewStandIn::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (document) _element = document->RootVisualElement().Q(_view);
  // A missing parent document ends here as well, because the element is then still null.
  if (!_element) throw pb::InvalidOperationError("The menu document has no element \"" + _view + "\".");
}

void PlayViewStandIn::Start() {
  // The menu opens on the play tab without announcing it.
  OnTabSelected(1);
}

void PlayViewStandIn::OnTabSelected(int index) {
  if (_element) _element->SetDisplay(index == _tabIndex ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

}  // namespace planetbot
