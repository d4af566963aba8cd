#pragma once

#include <string>
#include <vector>

#include "platform/ui/VisualElement.h"

namespace pb {

/// An element showing text. The text may hold rich-text tags: "<br>" (a line break),
/// "<color=#RRGGBB>...</color>", "<b>", "<i>", "<size=N>", "<sprite name=\"Picture\">"
/// (an inline picture) and "<style=\"name\">...</style>" (a run that looks like the sheets'
/// rule for the class `name`). `PlainText` is the text as read, without the tags.
class Label : public VisualElement {
 public:
  Label() { AddClass("label"); }
  explicit Label(std::string text) : Label() { _text = std::move(text); }
  const char* KindName() const override { return "Label"; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// The text without its tags, "<br>" read as a line break.
  std::string PlainText() const;
  /// A stretch of text under one style ("" outside any), "<br>" read as a line break.
  struct TextRun {
    std::string Text;
    std::string Style;
  };
  /// The text cut where its style changes; nested styles count innermost.
  std::vector<TextRun> StyledRuns() const;
  /// The names of the inline pictures, in order.
  std::vector<std::string> Sprites() const;

 protected:
  Vector2 MeasureContent() const override;

 private:
  std::string _text;
};

}  // namespace pb
