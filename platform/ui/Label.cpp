/*
 * Turns rich text into plain text, sprite names, styled runs and a size estimate. Scan walks the
 * string and hands each character or known tag to callbacks, and the readers differ in what they
 * do with them. Nothing is cached, so each call parses the current text again.
 */
#include "platform/ui/Label.h"

#include <algorithm>

namespace pb {

namespace {

bool IsKnownTag(std::string_view tag) {
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  for (std::string_view known :
       {"br", "color", "b", "i", "u", "s", "size", "sprite", "alpha", "mark", "style"}) {
    if (tag.starts_with(known)) {
      std::string_view rest = tag.substr(known.size());
      // The name must end here, or b would accept bold. For size=20 the entry s fails on the rest,
      // ize=20, and the loop goes on to size.
      if (rest.empty() || rest.front() == '=' || rest.front() == ' ' || rest.front() == '/') return true;
    }
  }
  return false;
}

// The view given to onTag excludes the angle brackets and points into text, so a callback must
// copy what it keeps.
template <class OnText, class OnTag>
void Scan(const std::string& text, OnText onText, OnTag onTag) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string_view tag(text.data() + i + 1, close - i - 1);
        if (IsKnownTag(tag)) {
          onTag(tag);
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown or unclosed tag is shown as text. Only its first character is passed on here, so
    // a known tag starting inside it is still found.
    onText(text[i]);
    ++i;
  }
}

}  // namespace

std::string Label::PlainText() const {
  std::string out;
  Scan(
      _text, [&](char c) { out += c; },
      [&](std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") out += '\n';
      });
  return out;
}

std::vector<std::string> Label::Sprites() const {
  std::vector<std::string> out;
  Scan(
      _text, [](char) {},
      [&](std::string_view tag) {
        if (!tag.starts_with("sprite")) return;
        // The quoted form comes first: sprite name="Coin" gives Coin. Without a pair of quotes the
        // part after the last equals sign counts, so sprite=Coin gives the same.
        auto q = tag.find('"');
        if (q != std::string_view::npos) {
          auto e = tag.find('"', q + 1);
          if (e != std::string_view::npos) {
            out.emplace_back(tag.substr(q + 1, e - q - 1));
            return;
          }
        }
        auto eq = tag.rfind('=');
        if (eq != std::string_view::npos) out.emplace_back(tag.substr(eq + 1));
      });
  return out;
}

std::vector<Label::TextRun> Label::StyledRuns() const {
  std::vector<TextRun> runs;
  std::vector<std::string> open;  // style names, innermost last
  auto current = [&] { return open.empty() ? std::string() : open.back(); };
  Scan(
      _text,
      [&](char c) {
        // A run begins only when a character arrives, so an empty style leaves no run and
        // neighbours of the same style merge.
        if (runs.empty() || runs.back().Style != current()) runs.push_back({{}, current()});
        runs.back().Text += c;
      },
      [&](std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") {
          if (runs.empty() || runs.back().Style != current()) runs.push_back({{}, current()});
          runs.back().Text += '\n';
        } else if (tag == "/style") {
          // A stray closing tag is ignored, since popping an empty vector is undefined.
          if (!open.empty()) open.pop_back();
        } else if (tag.starts_with("style=")) {
          std::string_view name = tag.substr(6);
          if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
          open.emplace_back(name);
        }
      });
  return runs;
}

Vector2 Label::MeasureContent() const {
  std::string plain = PlainText();
  if (plain.empty()) return {0, 0};
  // Headless: a fixed advance per character is close enough for the bounds screens read.
  size_t longest = 0, current = 0, lines = 1;
  for (char c : plain) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  float size = Resolved().FontSize;
  // Lines of 2 and 3 characters at font size 10 measure 3 * 10 * 0.5 = 15 wide and 2 * 10 * 1.2 =
  // 24 high.
  return {static_cast<float>(longest) * size * 0.5f, static_cast<float>(lines) * size * 1.2f};
}

}  // namespace pb
