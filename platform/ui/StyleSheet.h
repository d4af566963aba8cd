#pragma once

#include <memory>
#include <string>
#include <string_view>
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

 private:
  void Report(int line, const std::string& problem);

  std::string _source;
  std::vector<StyleRule> _rules;
  std::vector<std::string> _problems;
};

}  // namespace pb
