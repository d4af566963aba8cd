#include "platform/canvas/CanvasText.h"

#include <algorithm>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasText);

namespace {

/// The length of the rich-text tag at `i` (colour spans and inline pictures), or 0 when
/// none starts there; a tag never closed is plain text.
size_t TagLength(const std::string& text, size_t i) {
  bool tag = text.compare(i, 7, "<color=") == 0 || text.compare(i, 8, "</color>") == 0 ||
             text.compare(i, 8, "<sprite ") == 0;
  if (!tag) return 0;
  size_t end = text.find('>', i);
  return end == std::string::npos ? 0 : end + 1 - i;
}

/// Code points per line.
std::vector<int> LineLengths(const std::string& text) {
  std::vector<int> lines{0};
  for (size_t i = 0; i < text.size();) {
    if (size_t tag = TagLength(text, i)) {
      if (text[i + 1] == 's') ++lines.back();  // a picture stands for one character
      i += tag;
    } else if (text[i] == '\n') {
      lines.push_back(0);
      ++i;
    } else if (text.compare(i, 4, "<br>") == 0) {
      lines.push_back(0);
      i += 4;
    } else {
      // Continuation bytes of UTF-8 do not start a character.
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++lines.back();
      ++i;
    }
  }
  return lines;
}

}  // namespace

float CanvasText::PreferredWidth() const {
  auto lines = LineLengths(Text);
  int longest = *std::max_element(lines.begin(), lines.end());
  return static_cast<float>(longest) * CharacterWidth * FontSize;
}

float CanvasText::PreferredHeight() const {
  return static_cast<float>(LineLengths(Text).size()) * FontSize;
}

}  // namespace pb
