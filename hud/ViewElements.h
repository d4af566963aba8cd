#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/ui/UIDocument.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// What the element components of the in-level document screens share: the document found
/// on their object or a parent, named lookups that refuse a document without the name, and
/// the safe-area spacers.
class ViewElements : public pb::Component {
 public:
  std::shared_ptr<pb::VisualElement> RootElement;
  /// The panel of the document the elements are in; null before they were found.
  pb::UIPanel* Panel() const { return _document ? &_document->Panel() : nullptr; }

 protected:
  /// `screen` names the screen in messages ("victory view").
  explicit ViewElements(const char* screen) : _screen(screen) {}

  /// The document's root; raises when the object and its parents hold no document.
  std::shared_ptr<pb::VisualElement> FindRoot();
  template <class T = pb::VisualElement>
  std::shared_ptr<T> Find(const pb::VisualElement& under, const std::string& name) const {
    auto element = under.Q<T>(name);
    if (!element)
      throw pb::InvalidOperationError(std::string("The ") + _screen + " document has no element \"" + name +
                                      "\".");
    return element;
  }
  /// The top spacer takes the band above the screen's safe area, the bottom one the band
  /// below it, in panel units.
  void ApplySafeArea(pb::VisualElement* top, pb::VisualElement* bottom) const;
  /// Keeps a menu sheet's spacers clear of the safe area whenever the document's root
  /// changes geometry: the top one also clears the resource bar above the sheet.
  pb::Subscription FollowSheetSafeArea(pb::VisualElement& top, pb::VisualElement& bottom);
  /// Runs `then` at the end of a transition of `element` itself; the transitions of its
  /// children, which reach it too, are ignored.
  static pb::Subscription OnOwnTransitionEnd(pb::VisualElement& element, std::function<void()> then);

 private:
  const char* _screen;
  pb::Handle<pb::UIDocument> _document;
};

}  // namespace planetbot
