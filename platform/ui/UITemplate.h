#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pb {

class VisualElement;

/// A UI document read from content (XML, see platform/ui/README.md): its style sheets, the
/// templates it uses and its element tree, instantiated as often as needed. Problems with
/// single elements or attributes are reported with the file and line and skipped; a missing
/// file or malformed XML is a ContentError.
class UITemplate {
 public:
  /// Reads a document from content, cached by path.
  static std::shared_ptr<const UITemplate> Load(const std::string& path);
  static std::shared_ptr<const UITemplate> Parse(std::string_view xml, const std::string& source);
  static void ClearCache();

  const std::string& Source() const { return _source; }
  /// A new element holding the document's top-level elements and its style sheets.
  std::shared_ptr<VisualElement> Instantiate() const;
  /// Adds the document's style sheets and top-level elements to `into`.
  void InstantiateInto(VisualElement& into) const;

 private:
  struct Node {
    std::string Kind;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<Node> Children;
    int Line = 0;
  };

  void Build(const Node& node, VisualElement& parent) const;
  void Report(int line, const std::string& problem) const;

  std::string _source;
  std::vector<std::string> _styleSheets;
  std::map<std::string, std::string> _templates;  // template name -> document path
  std::vector<Node> _nodes;
};

}  // namespace pb
