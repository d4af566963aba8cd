/*
 * Turns an XML document into a reusable node tree and builds live elements from it. Load reads and
 * parses a document once per path and shares the result through a cache guarded by a mutex.
 * Instantiation attaches the style sheets to a container and then builds the nodes recursively,
 * where an Instance node loads another document and builds it into its own element. Malformed XML,
 * a wrong outer element or a missing document throws ContentError, while smaller mistakes are
 * logged with source and line and the rest is still built.
 */
#include "platform/ui/UITemplate.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <pugixml.hpp>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StyleParser.h"
#include "platform/ui/VisualElement.h"

namespace pb {

namespace {

// Guards every use of TemplateCache, so take it before touching the map.
std::mutex& TemplateCacheMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::shared_ptr<const UITemplate>>& TemplateCache() {
  static std::map<std::string, std::shared_ptr<const UITemplate>> c;
  return c;
}

// The documents being instantiated on this thread, to refuse one that includes itself.
std::vector<std::string>& InstantiationStack() {
  // One stack per thread, so two threads building the same document do not look like a document
  // including itself.
  thread_local std::vector<std::string> stack;
  return stack;
}

// Returns null for an unknown kind, which Build reports and replaces with a plain element.
std::shared_ptr<VisualElement> MakeElement(const std::string& kind) {
  if (kind == "Element") return std::make_shared<VisualElement>();
  if (kind == "Label") return std::make_shared<Label>();
  if (kind == "Button") return std::make_shared<Button>();
  if (kind == "Slider") return std::make_shared<Slider>();
  if (kind == "ScrollView") return std::make_shared<ScrollView>();
  if (kind == "Particles") return std::make_shared<ParticleElement>();
  return nullptr;
}

}  // namespace

void UITemplate::Report(int line, const std::string& problem) const {
  Log::Error(_source + ":" + std::to_string(line) + ": " + problem + ".");
}

std::shared_ptr<const UITemplate> UITemplate::Parse(std::string_view xml, const std::string& source) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
  std::vector<size_t> lineStarts{0};
  for (size_t i = 0; i < xml.size(); ++i)
    if (xml[i] == '\n') lineStarts.push_back(i + 1);
  auto lineAt = [&](ptrdiff_t offset) {
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(),
                               static_cast<size_t>(std::max<ptrdiff_t>(0, offset)));
    return static_cast<int>(it - lineStarts.begin());
  };
  if (!result)
    throw ContentError("The UI document \"" + source + "\" is not well-formed XML (line " +
                       std::to_string(lineAt(result.offset)) + ": " + result.description() + ").");
  pugi::xml_node top = doc.document_element();
  if (std::string(top.name()) != "Document")
    throw ContentError("The UI document \"" + source + "\" must have <Document> as its outer element.");

  auto t = std::make_shared<UITemplate>();
  t->_source = source;
  constexpr int MaxDepth = 200;
  bool tooDeep = false;
  // A std::function because the lambda calls itself. The depth limit bounds this recursion and, as
  // Build walks the same nodes, that one too.
  std::function<Node(pugi::xml_node, int)> read = [&](pugi::xml_node n, int depth) {
    Node node;
    node.Kind = n.name();
    node.Line = lineAt(n.offset_debug());
    for (auto a : n.attributes()) node.Attributes.emplace_back(a.name(), a.value());
    for (auto c : n.children()) {
      // Text between tags and comments are skipped, so a label takes its text from the "text"
      // attribute.
      if (c.type() != pugi::node_element) continue;
      // An element at depth 200 is kept and its children are dropped. The flag limits the report
      // to one per document.
      if (depth >= MaxDepth) {
        if (!tooDeep)
          t->Report(node.Line, "elements nest deeper than 200 levels; the deeper ones are left out");
        tooDeep = true;
        break;
      }
      node.Children.push_back(read(c, depth + 1));
    }
    return node;
  };
  for (auto c : top.children()) {
    if (c.type() != pugi::node_element) continue;
    // Style and Template have their meaning only directly under Document. Deeper down they are
    // read as ordinary nodes, and Build reports them as unknown kinds.
    std::string kind = c.name();
    if (kind == "Style") {
      std::string src = c.attribute("src").value();
      if (src.empty())
        t->Report(lineAt(c.offset_debug()), "<Style> needs a \"src\" attribute");
      else
        t->_styleSheets.push_back(src);
    } else if (kind == "Template") {
      // If a name is declared twice, the later source wins. Declarations are gathered before
      // anything is built, so an Instance may stand above its Template.
      std::string name = c.attribute("name").value(), src = c.attribute("src").value();
      if (name.empty() || src.empty())
        t->Report(lineAt(c.offset_debug()), "<Template> needs \"name\" and \"src\"");
      else
        t->_templates[name] = src;
    } else {
      t->_nodes.push_back(read(c, 1));
    }
  }
  return t;
}

std::shared_ptr<const UITemplate> UITemplate::Load(const std::string& path) {
  {
    // The lock covers only the lookup and is not held while reading and parsing. Two threads may
    // therefore parse the same path at once, and the later one to finish replaces the cached
    // entry.
    std::lock_guard lock(TemplateCacheMutex());
    auto it = TemplateCache().find(path);
    if (it != TemplateCache().end()) return it->second;
  }
  if (!Content::Exists(path)) throw ContentError("The UI document \"" + path + "\" does not exist.");
  auto t = Parse(Content::ReadText(path), path);
  std::lock_guard lock(TemplateCacheMutex());
  // Reached only on success, so a document that failed to load is tried again next time.
  TemplateCache()[path] = t;
  return t;
}

void UITemplate::ClearCache() {
  // Drops only the cache's own references; a template still held elsewhere stays valid.
  std::lock_guard lock(TemplateCacheMutex());
  TemplateCache().clear();
}

std::shared_ptr<VisualElement> UITemplate::Instantiate() const {
  auto container = std::make_shared<VisualElement>();
  InstantiateInto(*container);
  return container;
}

void UITemplate::InstantiateInto(VisualElement& into) const {
  auto& stack = InstantiationStack();
  // Catches indirect loops too. If a includes b and b includes a, the stack holds a and b when the
  // inner a arrives, and that copy is refused.
  if (std::find(stack.begin(), stack.end(), _source) != stack.end()) {
    Log::Error("The UI document \"" + _source + "\" includes itself; the inner copy is left out.");
    return;
  }
  stack.push_back(_source);
  try {
    for (auto& path : _styleSheets) {
      // A style sheet that fails to load is logged, and the elements are still built without it.
      try {
        into.AddStyleSheet(StyleSheet::Load(path));
      } catch (const ContentError& e) {
        Log::Error(_source + ": " + e.what());
      }
    }
    for (auto& n : _nodes) Build(n, into);
  } catch (...) {
    // The name must come off on failure as well, or this thread would refuse the document from
    // then on.
    stack.pop_back();
    throw;
  }
  stack.pop_back();
}

void UITemplate::Build(const Node& node, VisualElement& parent) const {
  std::shared_ptr<VisualElement> e;
  if (node.Kind == "Instance") {
    std::string name;
    for (auto& [k, v] : node.Attributes)
      if (k == "template") name = v;
    auto it = _templates.find(name);
    if (it == _templates.end()) {
      Report(node.Line, "<Instance> names no template declared with <Template> (\"" + name + "\")");
      // Nothing is added to the parent here, so children written inside this Instance are dropped
      // too.
      return;
    }
    e = std::make_shared<VisualElement>();
    try {
      UITemplate::Load(it->second)->InstantiateInto(*e);
    } catch (const ContentError& err) {
      // The element stays, so its attributes and children still apply when the template cannot be
      // loaded.
      Report(node.Line, err.what());
    }
  } else {
    e = MakeElement(node.Kind);
    if (!e) {
      Report(node.Line, "unknown element kind <" + node.Kind + ">, read as <Element>");
      e = std::make_shared<VisualElement>();
    }
  }
  auto number = [&](const std::string& key, const std::string& value, float& out) {
    if (StyleParser::ParseNumber(value, out)) return true;
    Report(node.Line, "attribute \"" + key + "\" is not a number (\"" + value + "\")");
    return false;
  };
  // Slider numbers are gathered first because attributes come in any order. With value="50"
  // written before high="100", the range 0 to 100 is set first and 50 after it.
  float low = 0, high = 1, value = 0;
  bool hasValue = false;
  for (auto& [key, v] : node.Attributes) {
    if (key == "name") {
      e->SetName(v);
    } else if (key == "class") {
      // Splits at spaces and skips empty pieces, so two spaces in a row add no empty class.
      size_t start = 0;
      while (start < v.size()) {
        size_t space = v.find(' ', start);
        std::string c = v.substr(start, space == std::string::npos ? std::string::npos : space - start);
        if (!c.empty()) e->AddClass(c);
        if (space == std::string::npos) break;
        start = space + 1;
      }
    } else if (key == "style") {
      for (auto& problem : e->SetInlineStyleText(v)) Report(node.Line, problem);
    } else if (key == "text" && dynamic_cast<Label*>(e.get())) {
      static_cast<Label&>(*e).SetText(v);
    } else if (key == "enabled") {
      if (v == "true" || v == "false")
        e->SetEnabled(v == "true");
      else
        Report(node.Line, "attribute \"enabled\" is not true or false (\"" + v + "\")");
    } else if (key == "picking-mode") {
      if (v == "position" || v == "ignore")
        e->SetPickingMode(v == "ignore" ? PickingMode::Ignore : PickingMode::Position);
      else
        Report(node.Line, "attribute \"picking-mode\" is not position or ignore (\"" + v + "\")");
    } else if (key == "template" && node.Kind == "Instance") {
    } else if (dynamic_cast<Slider*>(e.get()) && (key == "low" || key == "high" || key == "value")) {
      float x = 0;
      if (number(key, v, x)) {
        if (key == "low")
          low = x;
        else if (key == "high")
          high = x;
        else
          value = x, hasValue = true;
      }
    } else if (key == "count" && dynamic_cast<ParticleElement*>(e.get())) {
      float x = 0;
      // The fraction is cut off and negatives become 0, so 2.9 gives 2 and -3 gives 0.
      if (number(key, v, x)) static_cast<ParticleElement&>(*e).Count = std::max(0, static_cast<int>(x));
    } else {
      // A known key on the wrong kind, such as "low" on a plain Element, ends here too.
      Report(node.Line, "unknown attribute \"" + key + "\" on <" + node.Kind + ">");
    }
  }
  if (auto slider = dynamic_cast<Slider*>(e.get())) {
    slider->SetRange(low, high);
    // Without a "value" attribute the slider starts at its low end. Setting up the value raises no
    // change notification.
    slider->SetValueWithoutNotify(hasValue ? value : low);
  }
  // Children are added before the element joins its parent, so a whole subtree is attached at
  // once. On an Instance they follow the template's own content.
  for (auto& child : node.Children) Build(child, *e);
  parent.Add(e);
}

}  // namespace pb
