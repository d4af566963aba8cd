/*
 * Keeps the element tree and works out each element's style, bounds and pointer capture. A new
 * name, class, sheet, inline value or place in the tree ends in Restyle, which recomputes the
 * element and then the descendants the change can reach. RestyleSelf stores the target values and
 * either jumps the current ones to them or starts transitions, which AdvanceTransitions moves on
 * later. Parents must be styled before their children, because a child inherits from its parent's
 * target.
 */
#include "platform/ui/VisualElement.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/ui/UIPanel.h"

namespace pb {

VisualElement::VisualElement() = default;

VisualElement::~VisualElement() {
  // Children held elsewhere outlive this element, so their raw parent pointers must not go on
  // pointing at it.
  for (auto& c : _children) c->_parent = nullptr;
}

void VisualElement::SetName(std::string name) {
  if (name == _name) return;
  // Both names count: selectors on descendants may have matched through the old one and may begin
  // to match through the new one. The list lives until Restyle returns, which is as long as the
  // change points to it.
  const std::vector<std::string> names{_name, name};
  _name = std::move(name);
  Restyle({.Names = &names}, true);
}

// ---- classes ----

void VisualElement::AddClass(const std::string& className) {
  // Empty and repeated names are ignored, so the list holds each class once and RemoveClass needs
  // to erase just one entry.
  if (className.empty() || HasClass(className)) return;
  _classes.push_back(className);
  const std::vector<std::string> changed{className};
  Restyle({.Classes = &changed}, true);
}

void VisualElement::RemoveClass(const std::string& className) {
  auto it = std::find(_classes.begin(), _classes.end(), className);
  if (it == _classes.end()) return;
  _classes.erase(it);
  const std::vector<std::string> changed{className};
  Restyle({.Classes = &changed}, true);
}

bool VisualElement::HasClass(std::string_view className) const {
  return std::find(_classes.begin(), _classes.end(), className) != _classes.end();
}

void VisualElement::ToggleClass(const std::string& className) {
  EnableClass(className, !HasClass(className));
}

void VisualElement::EnableClass(const std::string& className, bool enable) {
  if (enable)
    AddClass(className);
  else
    RemoveClass(className);
}

void VisualElement::ClearClasses() {
  if (_classes.empty()) return;
  const std::vector<std::string> changed = std::move(_classes);
  _classes.clear();
  Restyle({.Classes = &changed}, true);
}

// ---- hierarchy ----

std::shared_ptr<VisualElement> VisualElement::ChildAt(int index) const {
  const auto& c = Children();
  if (index < 0 || index >= static_cast<int>(c.size()))
    throw ArgumentError("Child index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(c.size()) + " of element \"" + _name + "\".");
  return c[index];
}

int VisualElement::IndexOf(const VisualElement& child) const {
  const auto& c = Children();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i].get() == &child) return static_cast<int>(i);
  return -1;
}

void VisualElement::Add(std::shared_ptr<VisualElement> child) {
  VisualElement& container = ContentContainer();
  int index = static_cast<int>(container._children.size());
  // Moving a child within its own container first takes it out, which shortens the list by one.
  // With children A, B, C, adding A again turns index 3 into 2 and gives B, C, A.
  if (child && child->_parent == &container) --index;
  container.InsertInHierarchy(index, std::move(child));
}

void VisualElement::Insert(int index, std::shared_ptr<VisualElement> child) {
  VisualElement& container = ContentContainer();
  int count = static_cast<int>(container._children.size());
  if (index < 0 || index > count)
    throw ArgumentError("Cannot insert at index " + std::to_string(index) + ": element \"" + _name +
                        "\" has " + std::to_string(count) + " children.");
  // The index refers to the list before the move. With A, B, C, inserting A at 2 becomes index 1
  // and gives B, A, C: still in front of C, which stood at 2.
  if (child && child->_parent == &container && container.IndexOf(*child) < index) --index;
  container.InsertInHierarchy(index, std::move(child));
}

void VisualElement::AddPartTo(VisualElement& owner, std::shared_ptr<VisualElement> part) {
  owner.InsertInHierarchy(static_cast<int>(owner._children.size()), std::move(part));
}

void VisualElement::InsertInHierarchy(int index, std::shared_ptr<VisualElement> child) {
  if (!child) throw ArgumentError("Cannot add a missing element.");
  if (child.get() == this || child->IsAncestorOf(*this))
    throw ArgumentError("Cannot add element \"" + child->_name +
                        "\" to itself or to one of its descendants.");
  if (child->_panel) throw ArgumentError("Cannot add the root of a panel to another element.");
  if (child->_parent) child->_parent->Detach(*child);
  // A part added again to the same owner arrives with the old count as its index; after the detach
  // that is one past the end, and the clamp brings it back.
  index = std::clamp(index, 0, static_cast<int>(_children.size()));
  _children.insert(_children.begin() + index, child);
  child->_parent = this;
  // Only now does the parent chain lead to the new sheets and inherited values. The whole subtree
  // is restyled and takes its new values at once, without transitions.
  child->Restyle({.Subtree = true}, false);
}

void VisualElement::Detach(VisualElement& child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == &child; });
  if (it == _children.end()) return;
  auto keep = *it;  // the child may be held nowhere else
  _children.erase(it);
  child._parent = nullptr;
  // Transitions in the removed subtree finish silently at their end values. Styles are not
  // computed again here, so the elements keep their last target until the next restyle.
  child.JumpTransitions(true);
}

void VisualElement::Remove(VisualElement& child) {
  VisualElement& container = ContentContainer();
  if (child._parent != &container)
    throw ArgumentError("Element \"" + child._name + "\" is not a child of element \"" + _name + "\".");
  container.Detach(child);
}

void VisualElement::RemoveAt(int index) {
  Remove(*ChildAt(index));
}

void VisualElement::RemoveFromHierarchy() {
  if (_parent) _parent->Detach(*this);
}

void VisualElement::Clear() {
  VisualElement& container = ContentContainer();
  // The loop walks a copy, since Detach erases from the container's own list.
  auto children = container._children;
  for (auto& c : children) container.Detach(*c);
}

bool VisualElement::IsAncestorOf(const VisualElement& other) const {
  for (VisualElement* a = other._parent; a; a = a->_parent)
    if (a == this) return true;
  return false;
}

std::vector<VisualElement*> VisualElement::Ancestors() const {
  std::vector<VisualElement*> out;
  for (VisualElement* a = _parent; a; a = a->_parent) out.push_back(a);
  return out;
}

VisualElement& VisualElement::Root() {
  VisualElement* e = this;
  while (e->_parent) e = e->_parent;
  return *e;
}

UIPanel* VisualElement::Panel() const {
  const VisualElement* e = this;
  while (e->_parent) e = e->_parent;
  return e->_panel;
}

// ---- queries ----

bool VisualElement::Visit(const std::function<bool(VisualElement&)>& visitor) const {
  // Each child comes before its own descendants. The loops run over the live child lists, so a
  // visitor must not add or remove elements.
  for (auto& c : _children) {
    if (visitor(*c)) return true;
    if (c->Visit(visitor)) return true;
  }
  return false;
}

std::shared_ptr<VisualElement> VisualElement::Q(std::string_view name) const {
  std::shared_ptr<VisualElement> found;
  Visit([&](VisualElement& e) {
    if (e._name != name) return false;
    found = e.shared_from_this();
    return true;
  });
  return found;
}

std::vector<std::shared_ptr<VisualElement>> VisualElement::QueryByClass(std::string_view className) const {
  std::vector<std::shared_ptr<VisualElement>> out;
  Visit([&](VisualElement& e) {
    if (e.HasClass(className)) out.push_back(e.shared_from_this());
    return false;
  });
  return out;
}

// ---- styles ----

void VisualElement::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
  if (!sheet) return;
  _styleSheets.push_back(std::move(sheet));
  Restyle({.Subtree = true}, false);
}

void VisualElement::SetStyle(StyleProperty property, const StyleValue& value) {
  if (property == StyleProperty::Count) throw ArgumentError("There is no style property \"Count\".");
  // A default style holds a value of the right type for each property, and the variant index tells
  // the types apart.
  if (ResolvedStyle{}.Get(property).index() != value.index())
    throw ArgumentError(std::string("The value given for style property \"") + StylePropertyName(property) +
                        "\" is not of its type.");
  auto it = _inline.find(property);
  if (it != _inline.end() && it->second == value) return;
  _inline[property] = value;
  Restyle({}, true);
}

void VisualElement::ClearStyle(StyleProperty property) {
  if (_inline.erase(property) == 0) return;
  Restyle({}, true);
}

bool VisualElement::HasInlineStyle(StyleProperty property) const {
  return _inline.count(property) > 0;
}

const StyleValue* VisualElement::GetInlineStyle(StyleProperty property) const {
  auto it = _inline.find(property);
  return it == _inline.end() ? nullptr : &it->second;
}

std::vector<std::string> VisualElement::SetInlineStyleText(std::string_view text) {
  std::vector<std::string> errors;
  auto declarations = StyleParser::ParseInline(text, errors);
  // Values merge into the inline ones already set, and one restyle covers them all, even when
  // there are errors to return.
  for (auto& [p, v] : declarations) _inline[p] = v;
  Restyle({}, true);
  return errors;
}

ResolvedStyle VisualElement::ComputeTarget() const {
  ResolvedStyle s;
  if (_parent) {
    // These three are inherited, from the parent's target and not from its current value. While a
    // parent eases its colour, the child already aims at the end colour.
    for (auto p : {StyleProperty::Color, StyleProperty::FontSize, StyleProperty::Visibility})
      s.Set(p, _parent->_target.Get(p));
  }
  // Sheets of the root first, so those nearer the element come later and win ties.
  struct Match {
    int Specificity;
    int Order;
    const std::vector<StyleDeclaration>* Declarations;
  };
  // Scratch lists kept from one computation to the next, so a restyle allocates none of them.
  thread_local std::vector<const VisualElement*> chain;
  thread_local std::vector<Match> matches;
  thread_local std::vector<StyleSelectorRef> candidates;
  chain.clear();
  matches.clear();
  for (const VisualElement* e = this; e; e = e->_parent) chain.push_back(e);
  const std::string kind = KindName();
  int order = 0;  // of the rule among all the sheets' rules, root first
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& sheet : (*it)->_styleSheets) {
      // Only the selectors filed under this element's name, classes or kind can match it.
      candidates.clear();
      sheet->AppendCandidates(_name, kind, _classes, candidates);
      std::sort(candidates.begin(), candidates.end(),
                [](const StyleSelectorRef& a, const StyleSelectorRef& b) {
                  return a.Rule != b.Rule ? a.Rule < b.Rule : a.Selector < b.Selector;
                });
      const std::vector<StyleRule>& rules = sheet->Rules();
      for (size_t i = 0; i < candidates.size();) {
        const uint32_t rule = candidates[i].Rule;
        // A rule counts once, with the highest specificity among its selectors that match.
        // Starting at -1 lets a matching selector of specificity 0 count too.
        int best = -1;
        for (; i < candidates.size() && candidates[i].Rule == rule; ++i) {
          const StyleSelector& sel = rules[rule].Selectors[candidates[i].Selector];
          if (sel.Specificity > best && sel.Matches(*this)) best = sel.Specificity;
        }
        if (best >= 0) matches.push_back({best, order + static_cast<int>(rule), &rules[rule].Declarations});
      }
      // Each sheet's rules are numbered after those before it: if the root's only sheet has 5
      // rules, rule 0 of the next sheet gets order 5.
      order += static_cast<int>(rules.size());
    }
  std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    return a.Specificity != b.Specificity ? a.Specificity < b.Specificity : a.Order < b.Order;
  });
  // Weakest first, so each later Set overrides the earlier ones; the inline values come last and
  // win over any rule.
  for (auto& m : matches)
    for (auto& [p, v] : *m.Declarations) s.Set(p, v);
  for (auto& [p, v] : _inline) s.Set(p, v);
  return s;
}

bool VisualElement::SheetsAskOuter(const StyleChange& change) const {
  for (auto& sheet : _styleSheets) {
    if (change.Classes)
      for (const std::string& c : *change.Classes)
        if (sheet->HasOuterClass(c)) return true;
    if (change.Names)
      for (const std::string& n : *change.Names)
        if (sheet->HasOuterName(n)) return true;
  }
  return false;
}

void VisualElement::Restyle(const StyleChange& change, bool allowTransitions) {
  const bool inheritedChanged = RestyleSelf(allowTransitions);
  // An inline change passes no classes or names, so it stops here unless colour, font size or
  // visibility changed.
  if (!inheritedChanged && !change.Subtree && !change.Classes && !change.Names) return;
  bool outerMatch = change.Subtree;
  // A sheet on this element or above it may hold a selector such as .open Label, where the class
  // sits on an ancestor. One such sheet is enough to restyle everything below.
  for (const VisualElement* e = this; e && !outerMatch; e = e->_parent)
    outerMatch = e->SheetsAskOuter(change);
  for (auto& c : _children) c->RestyleBelow(change, inheritedChanged, outerMatch, allowTransitions);
}

void VisualElement::RestyleBelow(const StyleChange& change, bool parentInheritedChanged, bool outerMatch,
                                 bool allowTransitions) {
  // A sheet attached further down can also refer to an ancestor's class or name. Once true, the
  // flag stays true for the whole branch.
  outerMatch = outerMatch || SheetsAskOuter(change);
  // An element whose parent kept its inherited values, and that no selector can now match
  // differently, keeps the style it has.
  const bool inheritedChanged =
      (outerMatch || parentInheritedChanged || !_styled) && RestyleSelf(allowTransitions);
  // Below it only a sheet further down can still ask for the changed class or name.
  if (!outerMatch && !inheritedChanged && !change.Classes && !change.Names) return;
  for (auto& c : _children) c->RestyleBelow(change, inheritedChanged, outerMatch, allowTransitions);
}

bool VisualElement::RestyleSelf(bool allowTransitions) {
  ResolvedStyle target = ComputeTarget();
  // The same values as before: running transitions keep going to them, nothing else moves.
  if (_styled && target == _target) return false;
  bool inheritedChanged = !_styled;
  for (auto p : {StyleProperty::Color, StyleProperty::FontSize, StyleProperty::Visibility})
    inheritedChanged = inheritedChanged || target.Get(p) != _target.Get(p);
  UIPanel* panel = Panel();
  bool animate = allowTransitions && panel && _styled;
  for (int i = 0; i < static_cast<int>(StyleProperty::Count); ++i) {
    auto p = static_cast<StyleProperty>(i);
    StyleValue next = target.Get(p);
    // The first style is taken over without easing, as there is no earlier value to start from.
    // Properties that cannot be animated jump as well.
    if (!_styled || !IsAnimatable(p)) {
      _current.Set(p, next);
      continue;
    }
    if (next == _target.Get(p)) continue;  // a running transition keeps going to it
    auto running = std::find_if(_transitions.begin(), _transitions.end(),
                                [p](const RunningTransition& t) { return t.Property == p; });
    // An interrupted transition starts again from the point it has reached. With opacity easing
    // from 0 to 1 and now at 0.4, a new target of 0 that also has a transition runs from 0.4 to 0
    // over its full duration.
    StyleValue now = _current.Get(p);
    StyleTransition transition;
    if (animate && now != next && target.FindTransition(p, transition) &&
        transition.Duration + transition.Delay > 0) {
      RunningTransition t{p, now, next, transition, 0};
      if (running != _transitions.end())
        *running = t;
      else
        _transitions.push_back(t);
    } else {
      if (running != _transitions.end()) _transitions.erase(running);
      _current.Set(p, next);
    }
  }
  // Stored after the loop, which needs the old target to see what changed.
  _target = std::move(target);
  _styled = true;
  if (panel && !_transitions.empty()) panel->AddAnimating(*this);
  return inheritedChanged;
}

void VisualElement::AdvanceTransitions(float seconds, std::vector<TransitionEndEvent>& ended) {
  for (size_t i = 0; i < _transitions.size();) {
    auto& t = _transitions[i];
    t.Elapsed += seconds;
    // The end value is set exactly, and the index stays put because the erase moves the next
    // transition into this slot. The event is only collected here, not raised.
    if (t.Elapsed >= t.Setting.Delay + t.Setting.Duration) {
      _current.Set(t.Property, t.To);
      ended.push_back({t.Property, this, nullptr});
      _transitions.erase(_transitions.begin() + static_cast<long>(i));
      continue;
    }
    if (t.Elapsed > t.Setting.Delay) {
      // Duration is above zero here, as the elapsed time lies past the delay and short of delay
      // plus duration. With a delay of 0.5 and a duration of 2, 1.5 seconds give u = 0.5.
      float u = (t.Elapsed - t.Setting.Delay) / t.Setting.Duration;
      _current.Set(t.Property, InterpolateStyle(t.From, t.To, EvaluateTiming(t.Setting.Function, u)));
    }
    ++i;
  }
}

void VisualElement::JumpTransitions(bool subtree) {
  for (auto& t : _transitions) _current.Set(t.Property, t.To);
  _transitions.clear();
  if (subtree)
    for (auto& c : _children) c->JumpTransitions(true);
}

bool VisualElement::IsDisplayedInHierarchy() const {
  for (const VisualElement* e = this; e; e = e->_parent)
    if (e->_current.Display == DisplayStyle::None) return false;
  return true;
}

bool VisualElement::EnabledInHierarchy() const {
  for (const VisualElement* e = this; e; e = e->_parent)
    if (!e->_enabled) return false;
  return true;
}

// ---- layout ----

UIRect VisualElement::WorldBound() const {
  Vector2 origin{0, 0};
  for (const VisualElement* e = this; e; e = e->_parent) {
    const auto& t = e->_current.Translate;
    // Percentages refer to each element's own laid-out size: a translate of 50% on an element 200
    // wide moves it and its descendants by 100.
    origin += e->_layout.Position() + e->_shift +
              Vector2{t.X.Resolve(e->_layout.Width), t.Y.Resolve(e->_layout.Height)};
  }
  UIRect r{origin.x, origin.y, _layout.Width, _layout.Height};
  Vector2 scale = _current.Scale;
  if (scale != Vector2{1, 1}) {
    Vector2 c = r.Center();
    // Scaling keeps the centre: a 100 by 50 box at (10, 20) with scale 2 stays centred on (60, 45)
    // and becomes 200 by 100 at (-40, -5). The absolute value keeps sizes from going negative with
    // a negative scale.
    r.Width *= std::abs(scale.x);
    r.Height *= std::abs(scale.y);
    r.X = c.x - r.Width / 2;
    r.Y = c.y - r.Height / 2;
  }
  return r;
}

Vector2 VisualElement::WorldToLocal(Vector2 panelPoint) const {
  return panelPoint - WorldBound().Position();
}

// ---- pointer capture ----

void VisualElement::CapturePointer(int pointerId) {
  if (auto p = Panel()) p->SetCapture(pointerId, this);
}

void VisualElement::ReleasePointer(int pointerId) {
  // Only a capture held by this element is released; another element's stays.
  if (auto p = Panel())
    if (p->Capture(pointerId) == this) p->SetCapture(pointerId, nullptr);
}

bool VisualElement::HasPointerCapture(int pointerId) const {
  auto p = Panel();
  return p && p->Capture(pointerId) == this;
}

}  // namespace pb
