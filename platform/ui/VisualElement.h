#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/ResolvedStyle.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/UIEvents.h"
#include "platform/ui/UIRect.h"

namespace pb {

class UIPanel;

/// An element of a UI document: a name, style classes, inline styles over the style sheets'
/// rules, children, a laid-out rectangle and events. Elements are made with
/// `std::make_shared` and owned by their parent; a removed element lives on while it is held.
///
/// Queries search the element's descendants (not the element itself) depth first, in
/// document order. A change of an inline style or of the classes that changes a value the
/// sheets transition eases it on the real-time clock and then raises `OnTransitionEnd`.
class VisualElement : public std::enable_shared_from_this<VisualElement> {
 public:
  VisualElement();
  virtual ~VisualElement();
  VisualElement(const VisualElement&) = delete;
  VisualElement& operator=(const VisualElement&) = delete;

  /// The kind written in documents and matched by type selectors ("Element", "Label"...).
  virtual const char* KindName() const { return "Element"; }

  const std::string& GetName() const { return _name; }
  void SetName(std::string name);

  // ---- style classes ----
  void AddClass(const std::string& className);
  void RemoveClass(const std::string& className);
  bool HasClass(std::string_view className) const;
  void ToggleClass(const std::string& className);
  void EnableClass(const std::string& className, bool enable);
  const std::vector<std::string>& GetClasses() const { return _classes; }
  void ClearClasses();

  // ---- hierarchy ----
  /// The element this one is a child of, or null for a root or a removed element.
  VisualElement* GetParent() const { return _parent; }
  /// Where `Add` puts children: the element itself, or an inner part (a scroll view's content).
  VisualElement& ContentContainer() const { return *_contentContainer; }
  /// The content container's children.
  const std::vector<std::shared_ptr<VisualElement>>& Children() const { return _contentContainer->_children; }
  /// Every direct child, parts included.
  const std::vector<std::shared_ptr<VisualElement>>& HierarchyChildren() const { return _children; }
  int ChildCount() const { return static_cast<int>(Children().size()); }
  std::shared_ptr<VisualElement> ChildAt(int index) const;
  /// Index among the content container's children, or -1.
  int IndexOf(const VisualElement& child) const;

  /// Appends a child to the content container, taking it from its old parent (a move).
  void Add(std::shared_ptr<VisualElement> child);
  /// Inserts a child at `index` (0 .. ChildCount()) of the content container.
  void Insert(int index, std::shared_ptr<VisualElement> child);
  /// Raises ArgumentError when `child` is not a child of the content container.
  void Remove(VisualElement& child);
  void RemoveAt(int index);
  void RemoveFromHierarchy();
  /// Removes every child of the content container.
  void Clear();
  bool IsAncestorOf(const VisualElement& other) const;
  /// Parent first, root last.
  std::vector<VisualElement*> Ancestors() const;
  template <class T>
  T* FirstAncestorOfType() const {
    for (VisualElement* a = _parent; a; a = a->_parent)
      if (auto t = dynamic_cast<T*>(a)) return t;
    return nullptr;
  }
  /// The root of the tree this element is in (itself when it has no parent).
  VisualElement& Root();

  // ---- queries ----
  /// First descendant with the name, in document order; null when none.
  std::shared_ptr<VisualElement> Q(std::string_view name) const;
  /// First descendant with the name that is of kind T; null when none.
  template <class T>
  std::shared_ptr<T> Q(std::string_view name) const {
    std::shared_ptr<T> found;
    Visit([&](VisualElement& e) {
      if (e._name != name) return false;
      found = std::dynamic_pointer_cast<T>(e.shared_from_this());
      return static_cast<bool>(found);
    });
    return found;
  }
  /// Every descendant with the class, in document order.
  std::vector<std::shared_ptr<VisualElement>> QueryByClass(std::string_view className) const;
  template <class T>
  std::vector<std::shared_ptr<T>> QueryAll() const {
    std::vector<std::shared_ptr<T>> out;
    Visit([&](VisualElement& e) {
      if (auto t = std::dynamic_pointer_cast<T>(e.shared_from_this())) out.push_back(t);
      return false;
    });
    return out;
  }

  // ---- style sheets and styles ----
  /// Rules of a sheet apply to this element and its descendants.
  void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);
  const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const { return _styleSheets; }

  /// Sets an inline value; it overrides the sheets until cleared. Raises ArgumentError for a
  /// value of the wrong type for the property.
  void SetStyle(StyleProperty property, const StyleValue& value);
  /// Back to the sheets' (or inherited, or default) value.
  void ClearStyle(StyleProperty property);
  bool HasInlineStyle(StyleProperty property) const;
  /// The inline value, or null when the property has none.
  const StyleValue* GetInlineStyle(StyleProperty property) const;
  /// Applies inline declarations ("opacity: 0; translate: 0 100%"); returns the problems.
  std::vector<std::string> SetInlineStyleText(std::string_view text);
  /// The values in effect now, transitions at their current point.
  const ResolvedStyle& Resolved() const { return _current; }
  /// The values the element will have once its transitions end.
  const ResolvedStyle& TargetStyle() const { return _target; }
  bool HasRunningTransitions() const { return !_transitions.empty(); }

  void SetDisplay(DisplayStyle display) { SetStyle(StyleProperty::Display, static_cast<int>(display)); }
  void SetVisibility(VisibilityStyle v) { SetStyle(StyleProperty::Visibility, static_cast<int>(v)); }
  void SetOpacity(float opacity) { SetStyle(StyleProperty::Opacity, opacity); }
  void SetScale(float uniform) { SetStyle(StyleProperty::Scale, Vector2{uniform, uniform}); }
  void SetScale(Vector2 scale) { SetStyle(StyleProperty::Scale, scale); }
  void SetTranslate(StyleLength x, StyleLength y) {
    SetStyle(StyleProperty::Translate, StyleTranslate{x, y});
  }
  /// Translation in per cent of the element's own width and height.
  void SetTranslatePercent(float x, float y) {
    SetTranslate(StyleLength::Percent(x), StyleLength::Percent(y));
  }
  void SetRotate(float degrees) { SetStyle(StyleProperty::Rotate, degrees); }
  void SetWidth(StyleLength w) { SetStyle(StyleProperty::Width, w); }
  void SetHeight(StyleLength h) { SetStyle(StyleProperty::Height, h); }
  void SetTop(StyleLength v) { SetStyle(StyleProperty::Top, v); }
  void SetLeft(StyleLength v) { SetStyle(StyleProperty::Left, v); }
  void SetPaddingTop(StyleLength v) { SetStyle(StyleProperty::PaddingTop, v); }
  void SetPaddingRight(StyleLength v) { SetStyle(StyleProperty::PaddingRight, v); }
  void SetPaddingBottom(StyleLength v) { SetStyle(StyleProperty::PaddingBottom, v); }
  void SetPaddingLeft(StyleLength v) { SetStyle(StyleProperty::PaddingLeft, v); }
  void SetMarginTop(StyleLength v) { SetStyle(StyleProperty::MarginTop, v); }
  void SetMarginRight(StyleLength v) { SetStyle(StyleProperty::MarginRight, v); }
  void SetMarginBottom(StyleLength v) { SetStyle(StyleProperty::MarginBottom, v); }
  void SetMarginLeft(StyleLength v) { SetStyle(StyleProperty::MarginLeft, v); }
  void SetBackgroundImage(const std::string& picture) { SetStyle(StyleProperty::BackgroundImage, picture); }
  void SetBackgroundImageTint(Color c) { SetStyle(StyleProperty::BackgroundImageTint, c); }
  void SetBackgroundColor(Color c) { SetStyle(StyleProperty::BackgroundColor, c); }
  void SetTextColor(Color c) { SetStyle(StyleProperty::Color, c); }
  void SetBackgroundPositionX(StyleLength x) { SetStyle(StyleProperty::BackgroundPositionX, x); }
  void SetPickingMode(PickingMode mode) { SetStyle(StyleProperty::PickingMode, static_cast<int>(mode)); }
  void SetFontSize(float size) { SetStyle(StyleProperty::FontSize, size); }

  /// Whether this element and all its ancestors are displayed.
  bool IsDisplayedInHierarchy() const;

  // ---- enabled state ----
  /// A disabled element and its descendants take no pointer input and no clicks.
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool EnabledSelf() const { return _enabled; }
  bool EnabledInHierarchy() const;

  // ---- layout ----
  /// The laid-out rectangle relative to the parent's top left (translations not included).
  const UIRect& Layout() const { return _layout; }
  /// The rectangle in panel units, with the translations of the element and its ancestors
  /// and the element's own scale about its centre.
  UIRect WorldBound() const;
  Vector2 WorldToLocal(Vector2 panelPoint) const;

  // ---- pointer capture ----
  /// Later moves and the release of the pointer go to this element wherever they happen.
  void CapturePointer(int pointerId);
  void ReleasePointer(int pointerId);
  bool HasPointerCapture(int pointerId) const;

  /// The panel of the document this element is shown in, or null.
  UIPanel* Panel() const;

  // ---- events ----
  pb::Event<const ClickEvent&> OnClick;
  pb::Event<const PointerEvent&> OnPointerDown;
  pb::Event<const PointerEvent&> OnPointerMove;
  pb::Event<const PointerEvent&> OnPointerUp;
  pb::Event<const GeometryChangedEvent&> OnGeometryChanged;
  pb::Event<const TransitionEndEvent&> OnTransitionEnd;

 protected:
  /// The size of the element's own content (text), in panel units, for auto sizes.
  virtual Vector2 MeasureContent() const { return {0, 0}; }
  /// Called after the element and its children were laid out; parts place themselves here.
  virtual void AfterLayout() {}
  /// Adds a part of the element's own (slider track, scroll view viewport) as a child.
  void AddPart(std::shared_ptr<VisualElement> part) { AddPartTo(*this, std::move(part)); }
  static void AddPartTo(VisualElement& owner, std::shared_ptr<VisualElement> part);
  void SetContentContainer(VisualElement& container) { _contentContainer = &container; }
  /// Moves a part's laid-out rectangle (parts placed by their element, not by the flow).
  static void SetLayoutPositionOf(VisualElement& part, Vector2 position) {
    part._layout.X = position.x;
    part._layout.Y = position.y;
  }
  static void SetLayoutSizeOf(VisualElement& part, Vector2 size) {
    part._layout.Width = size.x;
    part._layout.Height = size.y;
  }
  /// Pointer input outside a clipping part's bounds does not reach its children.
  static void SetClipsChildrenOf(VisualElement& part, bool clips) { part._clipsChildren = clips; }
  /// An extra offset of a part's bounds, kept through layouts (scrolled content).
  static void SetBoundsShiftOf(VisualElement& part, Vector2 shift) { part._shift = shift; }

 private:
  friend class UIPanel;
  friend class UILayout;
  struct RunningTransition {
    StyleProperty Property;
    StyleValue From, To;
    StyleTransition Setting;
    float Elapsed = 0;
  };

  /// Descendants depth first in document order; stops when the visitor returns true.
  bool Visit(const std::function<bool(VisualElement&)>& visitor) const;
  void InsertInHierarchy(int index, std::shared_ptr<VisualElement> child);
  void Detach(VisualElement& child);
  /// What a change can alter besides the element's own style. With `Subtree` (new sheets, a
  /// new place in the tree) every descendant is restyled; otherwise only descendants whose
  /// inherited values changed and, for classes or names added or removed, those below a sheet
  /// whose selectors ask for one of them on an ancestor.
  struct StyleChange {
    bool Subtree = false;
    const std::vector<std::string>* Classes = nullptr;
    const std::vector<std::string>* Names = nullptr;
  };
  void Restyle(const StyleChange& change, bool allowTransitions);
  /// Restyles this element alone; true when its inherited values changed or it had no style yet.
  bool RestyleSelf(bool allowTransitions);
  void RestyleBelow(const StyleChange& change, bool parentInheritedChanged, bool outerMatch,
                    bool allowTransitions);
  /// Whether a sheet of this element asks for a changed class or name on an ancestor.
  bool SheetsAskOuter(const StyleChange& change) const;
  ResolvedStyle ComputeTarget() const;
  /// Moves running transitions on; appends the ended ones.
  void AdvanceTransitions(float seconds, std::vector<TransitionEndEvent>& ended);
  void JumpTransitions(bool subtree);

  std::string _name;
  std::vector<std::string> _classes;
  VisualElement* _parent = nullptr;
  VisualElement* _contentContainer = this;
  std::vector<std::shared_ptr<VisualElement>> _children;
  std::vector<std::shared_ptr<const StyleSheet>> _styleSheets;
  std::map<StyleProperty, StyleValue> _inline;
  ResolvedStyle _target;
  ResolvedStyle _current;
  bool _styled = false;
  std::vector<RunningTransition> _transitions;
  bool _enabled = true;
  UIRect _layout;
  UIRect _notifiedLayout;
  Vector2 _shift{0, 0};
  bool _clipsChildren = false;
  UIPanel* _panel = nullptr;  // set on a panel's root only
};

}  // namespace pb
