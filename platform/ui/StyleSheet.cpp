/*
 * Turns style sheet text into rules and finds the selectors that fit an element. Load looks in a
 * cache shared by path and calls Parse on a miss; Parse strips comments, reads rule after rule and
 * finally runs Index. Index files each selector by its last part, and AppendCandidates uses that
 * to collect the few that may match. A candidate still has to pass StyleSelector::Matches, which
 * walks from the element outwards through its ancestors.
 */
#include "platform/ui/StyleSheet.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/ui/VisualElement.h"

namespace pb {

namespace {

// The mutex and the map are built on first use, so a call made during the start-up of another
// source file already finds them ready.
std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::shared_ptr<const StyleSheet>>& Cache() {
  static std::map<std::string, std::shared_ptr<const StyleSheet>> c;
  return c;
}

// The cast matters: passing a negative char to isalnum is undefined behaviour.
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// An empty field asks for nothing, while the classes must all be present on the element.
bool MatchesPart(const SelectorPart& part, const VisualElement& e) {
  if (!part.Kind.empty() && part.Kind != "*" && part.Kind != e.KindName()) return false;
  if (!part.Name.empty() && part.Name != e.GetName()) return false;
  for (auto& c : part.Classes)
    if (!e.HasClass(c)) return false;
  return true;
}

// Parses "Kind#name.class1.class2" into a part; false when malformed.
bool ParseCompound(std::string_view text, SelectorPart& part, int& specificity) {
  size_t i = 0;
  // Returns an empty string when no identifier starts at `i`, which the loop below treats as an
  // error.
  auto ident = [&]() {
    size_t s = i;
    while (i < text.size() && IsIdentChar(text[i])) ++i;
    return std::string(text.substr(s, i - s));
  };
  if (i < text.size() && text[i] == '*') {
    part.Kind = "*";
    ++i;
  } else if (i < text.size() && IsIdentChar(text[i])) {
    part.Kind = ident();
    specificity += 1;
  }
  // Each round takes a marker and the identifier after it, so "a..b" and a trailing "." fail.
  // "Button#ok.big.red" scores 1 + 10000 + 2 * 100 = 10201.
  while (i < text.size()) {
    char c = text[i++];
    std::string id = ident();
    if (id.empty()) return false;
    if (c == '#') {
      if (!part.Name.empty()) return false;
      part.Name = id;
      specificity += 10000;
    } else if (c == '.') {
      part.Classes.push_back(id);
      specificity += 100;
    } else {
      return false;
    }
  }
  return !(part.Kind.empty() && part.Name.empty() && part.Classes.empty());
}

// Splits at white space and ">": "A > B C" gives the parts A (with ParentOfNext set), B and C. A
// leading, trailing or doubled ">" is refused. On failure `out` may already hold some parts, so
// the caller has to drop it.
bool ParseSelector(std::string_view text, StyleSelector& out) {
  // Put spaces around ">" so it reads as its own word.
  std::string spaced;
  for (char c : text) {
    if (c == '>')
      spaced += " > ";
    else
      spaced += c;
  }
  std::vector<std::string> words;
  std::string current;
  for (char c : spaced) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!current.empty()) words.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) words.push_back(current);
  bool pendingChild = false;
  for (auto& w : words) {
    if (w == ">") {
      if (out.Parts.empty() || pendingChild) return false;
      pendingChild = true;
      continue;
    }
    SelectorPart part;
    // The same counter is handed to every part, so the specificity is the sum over the whole
    // selector.
    if (!ParseCompound(w, part, out.Specificity)) return false;
    if (pendingChild) out.Parts.back().ParentOfNext = true;
    pendingChild = false;
    out.Parts.push_back(std::move(part));
  }
  return !out.Parts.empty() && !pendingChild;
}

// Matches parts [0, index] with element as the one for `index`.
bool MatchFrom(const std::vector<SelectorPart>& parts, int index, const VisualElement& e) {
  if (!MatchesPart(parts[index], e)) return false;
  if (index == 0) return true;
  const SelectorPart& outer = parts[index - 1];
  if (outer.ParentOfNext) {
    auto parent = e.GetParent();
    return parent && MatchFrom(parts, index - 1, *parent);
  }
  // Tries every ancestor and not just the nearest fit. With "A > B C", the closest B may not sit
  // in an A while a B further out does.
  for (auto a = e.GetParent(); a; a = a->GetParent())
    if (MatchFrom(parts, index - 1, *a)) return true;
  return false;
}

}  // namespace

// Begins at the last part, the element itself, so most mismatches end before any ancestor is
// looked at. The empty check keeps the index from becoming -1.
bool StyleSelector::Matches(const VisualElement& element) const {
  return !Parts.empty() && MatchFrom(Parts, static_cast<int>(Parts.size()) - 1, element);
}

// Adds the final full stop itself, so problem texts are passed without one.
void StyleSheet::Report(int line, const std::string& problem) {
  std::string message = _source + ":" + std::to_string(line) + ": " + problem + ".";
  _problems.push_back(message);
  Log::Error(message);
}

std::shared_ptr<const StyleSheet> StyleSheet::Parse(std::string_view input, const std::string& source) {
  auto sheet = std::make_shared<StyleSheet>();
  sheet->_source = source;
  // Comments out first, keeping their line breaks so line numbers stay right.
  std::string text;
  text.reserve(input.size());
  for (size_t k = 0; k < input.size(); ++k) {
    if (input[k] == '/' && k + 1 < input.size() && input[k + 1] == '*') {
      size_t end = input.find("*/", k + 2);
      size_t stop = end == std::string_view::npos ? input.size() : end + 2;
      for (size_t m = k; m < stop; ++m)
        if (input[m] == '\n') text += '\n';
      // One short of the end, because the loop's own increment follows.
      k = stop - 1;
    } else {
      text += input[k];
    }
  }
  // Offsets refer to `text`, not to `input`; both have the same line breaks, so the 1-based result
  // holds for the source too.
  auto lineAt = [&](size_t offset) {
    int line = 1;
    for (size_t k = 0; k < offset && k < text.size(); ++k)
      if (text[k] == '\n') ++line;
    return line;
  };
  // The line of the first visible character at or after `offset`.
  auto lineOfText = [&](size_t offset, size_t end) {
    while (offset < end && std::isspace(static_cast<unsigned char>(text[offset]))) ++offset;
    return lineAt(offset);
  };
  // The views below point into `text`, which must not change from here on.
  std::string_view all(text);
  size_t i = 0;
  while (i < all.size()) {
    size_t open = all.find('{', i);
    if (open == std::string_view::npos) {
      if (!TrimStyleText(all.substr(i)).empty())
        sheet->Report(lineOfText(i, all.size()), "text after the last rule is not a rule");
      break;
    }
    int ruleLine = lineOfText(i, open);
    size_t close = all.find('}', open);
    if (close == std::string_view::npos) {
      // Without a closing brace the end of the rule is unknown, so it is dropped and reading
      // stops; the rules before it stay.
      sheet->Report(ruleLine, "a rule has no closing \"}\"");
      break;
    }
    StyleRule rule;
    // One bad selector discards the whole rule, yet its declarations are still read so that their
    // problems are reported as well.
    bool selectorsOk = true;
    std::string_view selectors = all.substr(i, open - i);
    size_t start = 0;
    while (true) {
      size_t comma = selectors.find(',', start);
      std::string one(TrimStyleText(
          selectors.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
      StyleSelector sel;
      if (!ParseSelector(one, sel)) {
        sheet->Report(ruleLine, "\"" + one + "\" is not a selector");
        selectorsOk = false;
        break;
      }
      rule.Selectors.push_back(std::move(sel));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    size_t pos = open + 1;
    while (pos < close) {
      size_t semi = all.find(';', pos);
      // The last declaration needs no semicolon, and a semicolon found beyond the brace belongs to
      // a later rule.
      if (semi == std::string_view::npos || semi > close) semi = close;
      std::string_view decl = all.substr(pos, semi - pos);
      if (!TrimStyleText(decl).empty()) {
        int line = lineOfText(pos, semi);
        // Only the first colon separates, so a value may contain more of them.
        size_t colon = decl.find(':');
        std::string error;
        if (colon == std::string_view::npos) {
          sheet->Report(line,
                        "\"" + std::string(TrimStyleText(decl)) + "\" is not a declaration (name: value)");
        } else if (!StyleParser::ParseDeclaration(decl.substr(0, colon), decl.substr(colon + 1),
                                                  rule.Declarations, error)) {
          sheet->Report(line, error);
        }
      }
      pos = semi + 1;
    }
    i = close + 1;
    if (selectorsOk) sheet->_rules.push_back(std::move(rule));
  }
  // Has to come after the last rule is added, since the index refers to rules by position.
  sheet->Index();
  return sheet;
}

void StyleSheet::Index() {
  for (uint32_t r = 0; r < _rules.size(); ++r)
    for (uint32_t k = 0; k < _rules[r].Selectors.size(); ++k) {
      const std::vector<SelectorPart>& parts = _rules[r].Selectors[k].Parts;
      // Runs over all parts but the last; these are the ones that look at ancestors.
      for (size_t p = 0; p + 1 < parts.size(); ++p) {
        for (const std::string& c : parts[p].Classes) _outerClasses.insert(c);
        if (!parts[p].Name.empty()) _outerNames.insert(parts[p].Name);
      }
      // ParseSelector accepts no selector without parts, so back() has something to return.
      const SelectorPart& own = parts.back();
      // Each selector is filed in exactly one place. ".a .b.c" goes under class "b", with "a"
      // noted as an outer class; "c" is left for Matches to check.
      const StyleSelectorRef ref{r, k};
      if (!own.Name.empty())
        _byName[own.Name].push_back(ref);
      else if (!own.Classes.empty())
        _byClass[own.Classes.front()].push_back(ref);
      else if (!own.Kind.empty() && own.Kind != "*")
        _byKind[own.Kind].push_back(ref);
      else
        _anyElement.push_back(ref);
    }
}

// The results come grouped by name, class, kind and the rest, not in sheet order, and are added
// behind whatever `out` already holds.
void StyleSheet::AppendCandidates(const std::string& name, const std::string& kind,
                                  const std::vector<std::string>& classes,
                                  std::vector<StyleSelectorRef>& out) const {
  const auto append = [&](const std::unordered_map<std::string, std::vector<StyleSelectorRef>>& index,
                          const std::string& key) {
    auto it = index.find(key);
    if (it != index.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  };
  if (!name.empty()) append(_byName, name);
  for (const std::string& c : classes) append(_byClass, c);
  append(_byKind, kind);
  out.insert(out.end(), _anyElement.begin(), _anyElement.end());
}

// The lock is not held while reading and parsing. Two threads missing the same path may therefore
// both parse it; the later one replaces the cache entry, and each caller still gets a complete
// sheet. Sheets with reported problems are cached too.
std::shared_ptr<const StyleSheet> StyleSheet::Load(const std::string& path) {
  {
    std::lock_guard lock(CacheMutex());
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
  }
  if (!Content::Exists(path)) throw ContentError("The style sheet \"" + path + "\" does not exist.");
  auto sheet = Parse(Content::ReadText(path), path);
  std::lock_guard lock(CacheMutex());
  Cache()[path] = sheet;
  return sheet;
}

// Sheets still held through a shared pointer live on; the next Load of a path reads it again.
void StyleSheet::ClearCache() {
  std::lock_guard lock(CacheMutex());
  Cache().clear();
}

}  // namespace pb
