#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/StyleParser.h"

namespace pb {

class VisualElement;

/// One compound part of a selector: an element kind, a name and classes, all optional.
struct SelectorPart {
  std::string Kind;
  std::string Name;
  std::vector<std::string> Classes;
  /// The part must be the parent of the next one (">"), not merely an ancestor.
  bool ParentOfNext = false;
};

struct StyleSelector {
  std::vector<SelectorPart> Parts;  ///< outermost first; the last one is the element itself
  int Specificity = 0;              ///< names weigh most, then classes, then kinds

  bool Matches(const VisualElement& element) const;
};

struct StyleRule {
  std::vector<StyleSelector> Selectors;
  std::vector<StyleDeclaration> Declarations;
};

/// One selector of a sheet: `Rules()[Rule].Selectors[Selector]`.
struct StyleSelectorRef {
  uint32_t Rule;
  uint32_t Selector;
};

/// A style sheet: rules of selectors and declarations (see platform/ui/README.md for the
/// syntax). Problems are reported with file and line and the rest of the sheet still applies.
class StyleSheet {
 public:
  /// Reads a sheet from content, cached by path. A missing file is a ContentError.
  static std::shared_ptr<const StyleSheet> Load(const std::string& path);
  static std::shared_ptr<const StyleSheet> Parse(std::string_view text, const std::string& source);
  static void ClearCache();

  const std::string& Source() const { return _source; }
  const std::vector<StyleRule>& Rules() const { return _rules; }
  const std::vector<std::string>& Problems() const { return _problems; }

  /// Appends the selectors that may match an element of this name, kind and classes: those
  /// whose last part asks for its name, one of its classes or its kind, and those that ask for
  /// none of them. Any other selector cannot match it. A selector may come twice when the
  /// classes repeat.
  void AppendCandidates(const std::string& name, const std::string& kind,
                        const std::vector<std::string>& classes, std::vector<StyleSelectorRef>& out) const;
  /// Whether a selector asks for the class (or name) on an element's ancestor: only then can
  /// a change of it on one element change what matches its descendants.
  bool HasOuterClass(const std::string& className) const { return _outerClasses.count(className) > 0; }
  bool HasOuterName(const std::string& name) const { return _outerNames.count(name) > 0; }

 private:
  void Report(int line, const std::string& problem);
  void Index();

  std::string _source;
  std::vector<StyleRule> _rules;
  std::vector<std::string> _problems;
  // Each selector filed under its last part's name, else its first class, else its kind;
  // the rest (no name, class or kind) apply to any element.
  std::unordered_map<std::string, std::vector<StyleSelectorRef>> _byName, _byClass, _byKind;
  std::vector<StyleSelectorRef> _anyElement;
  std::unordered_set<std::string> _outerClasses, _outerNames;
};

}  // namespace pb
