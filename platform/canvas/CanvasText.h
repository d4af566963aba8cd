#pragma once

#include <string>

#include "platform/canvas/CanvasGraphic.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A text label. Headless, so its width is a rule rather than a font: every character
/// (code point) advances `CharacterWidth` × `FontSize`; lines break at "\n" and "<br>".
/// Rich-text tags take no width: `<color=#RRGGBB>` and `</color>` nothing, an inline
/// picture `<sprite name="...">` the width of one character.
class CanvasText : public CanvasGraphic {
 public:
  std::string Text;
  float FontSize = 36;          ///< canvas units, > 0
  float CharacterWidth = 0.5f;  ///< advance of one character as a fraction of the font size, > 0

  pb::Color GlowColor{0, 0, 0, 0};  ///< the font's glow around the letters, each channel 0..1

  CanvasText() { RaycastTarget = false; }

  /// The width of the longest line, in canvas units; the same for the same text on any machine.
  float PreferredWidth() const;
  /// Lines times the font size.
  float PreferredHeight() const;

  static void Describe(Fields<CanvasText>& f) {
    f.Field("Text", &CanvasText::Text)
        .Field("FontSize", &CanvasText::FontSize)
        .Field("CharacterWidth", &CanvasText::CharacterWidth)
        .Field("Color", static_cast<pb::Color CanvasText::*>(&CanvasText::Color))
        .Field("GlowColor", &CanvasText::GlowColor)
        .Field("RaycastTarget", static_cast<bool CanvasText::*>(&CanvasText::RaycastTarget));
  }
};

}  // namespace pb
