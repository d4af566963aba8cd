/*
 * Checks the way from style text to the values an element ends up with. Single declarations are
 * parsed and applied to a default style, whole sheets are parsed into rules and a list of
 * problems, and a small element tree shows which rule wins and what is inherited. The tree belongs
 * to no panel and no frames are run, so a changed class, name or inline value must show in the
 * very next read of the resolved style. The timing curves that transitions name are checked on
 * their own at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/VisualElement.h"

namespace {

using namespace pb;

// Parses inline style text and applies the resulting property and value pairs, in order, to a
// default style. A shorthand may yield several pairs, and whatever the text doesn't set keeps its
// default. A parse error fails the calling test but doesn't stop it, so the style returned then
// holds just what could be read.
ResolvedStyle Declared(const std::string& declaration) {
  std::vector<std::string> errors;
  auto decls = StyleParser::ParseInline(declaration, errors);
  EXPECT_TRUE(errors.empty()) << declaration << ": " << (errors.empty() ? "" : errors[0]);
  ResolvedStyle s;
  for (auto& [p, v] : decls) s.Set(p, v);
  return s;
}

TEST(StyleParserTest, ReadsEachKindOfValue) {
  EXPECT_EQ(Declared("display: none").Display, DisplayStyle::None);
  EXPECT_EQ(Declared("visibility: hidden").Visibility, VisibilityStyle::Hidden);
  EXPECT_FLOAT_EQ(Declared("opacity: 0.25").Opacity, 0.25f);
  // A single number scales both axes; two numbers give x and then y.
  EXPECT_EQ(Declared("scale: 1.5").Scale, (Vector2{1.5f, 1.5f}));
  EXPECT_EQ(Declared("scale: 1 0.5").Scale, (Vector2{1, 0.5f}));
  EXPECT_EQ(Declared("translate: -110% 0").Translate,
            (StyleTranslate{StyleLength::Percent(-110), StyleLength::Px(0)}));
  // With one length the y offset is 0 px, unlike scale, where the one value is used twice.
  EXPECT_EQ(Declared("translate: 12px").Translate, (StyleTranslate{StyleLength::Px(12), StyleLength::Px(0)}));
  EXPECT_FLOAT_EQ(Declared("rotate: -45deg").Rotate, -45);
  EXPECT_EQ(Declared("width: 50%").Width, StyleLength::Percent(50));
  EXPECT_EQ(Declared("height: auto").Height, StyleLength::Auto());
  // A bare number is read as pixels.
  EXPECT_EQ(Declared("top: 7").Top, StyleLength::Px(7));
  EXPECT_EQ(Declared("background-image: url(\"UI/Pictures/Coin\")").BackgroundImage, "UI/Pictures/Coin");
  // "none" becomes an empty path, so it can override a picture set by another rule.
  EXPECT_EQ(Declared("background-image: none").BackgroundImage, "");
  // Six hex digits leave alpha at 1. Channels are stored as byte / 255, so the FF of blue is
  // exactly 1.
  EXPECT_EQ(Declared("background-image-tint: #BAF7FF").BackgroundImageTint,
            (Color{0xBA / 255.0f, 0xF7 / 255.0f, 1, 1}));
  EXPECT_EQ(Declared("color: rgba(255, 0, 0, 0.5)").TextColor, (Color{1, 0, 0, 0.5f}));
  // In the short form each digit is doubled: 0, f, 0, 8 become 00, ff, 00, 88, the last being
  // alpha.
  EXPECT_EQ(Declared("background-color: #0f08").BackgroundColor, (Color{0, 1, 0, 0x88 / 255.0f}));
  EXPECT_EQ(Declared("background-position-x: -160px").BackgroundPositionX, StyleLength::Px(-160));
  EXPECT_EQ(Declared("picking-mode: ignore").Picking, PickingMode::Ignore);
  EXPECT_EQ(Declared("position: absolute").Position, PositionStyle::Absolute);
  EXPECT_FLOAT_EQ(Declared("font-size: 84px").FontSize, 84);
}

TEST(StyleParserTest, ShorthandsFollowCssOrder) {
  // Three values mean top, both sides, bottom, so the left side takes the 2px given for the right.
  // A single value, as in the margin below, goes to all four sides.
  auto s = Declared("padding: 1px 2px 3px");
  EXPECT_EQ(s.PaddingTop, StyleLength::Px(1));
  EXPECT_EQ(s.PaddingRight, StyleLength::Px(2));
  EXPECT_EQ(s.PaddingBottom, StyleLength::Px(3));
  EXPECT_EQ(s.PaddingLeft, StyleLength::Px(2));
  auto m = Declared("margin: 5%");
  EXPECT_EQ(m.MarginLeft, StyleLength::Percent(5));
  EXPECT_EQ(m.MarginBottom, StyleLength::Percent(5));

  // The first time in an entry is the duration and the second the delay, wherever the curve's name
  // stands. Both are stored in seconds, so 250ms reads as 0.25.
  auto t = Declared("transition: opacity 0.5s ease-in-out, translate 250ms linear 0.1s");
  StyleTransition transition;
  ASSERT_TRUE(t.FindTransition(StyleProperty::Translate, transition));
  EXPECT_FLOAT_EQ(transition.Duration, 0.25f);
  EXPECT_FLOAT_EQ(transition.Delay, 0.1f);
  EXPECT_EQ(transition.Function, TimingFunction::Linear);
  ASSERT_TRUE(t.FindTransition(StyleProperty::Opacity, transition));
  EXPECT_EQ(transition.Function, TimingFunction::EaseInOut);
  // A property the list doesn't name has no transition, and the lookup says so by returning false.
  EXPECT_FALSE(t.FindTransition(StyleProperty::Scale, transition));
}

TEST(StyleParserTest, LonghandTransitionListsRepeat) {
  // The lists are matched by position. Translate is third but there are two durations, so it wraps
  // round to the first, 1s, while scale takes the second, 2s.
  auto t = Declared(
      "transition-property: opacity, scale, translate; transition-duration: 1s, 2s; transition-delay: 0s");
  StyleTransition transition;
  ASSERT_TRUE(t.FindTransition(StyleProperty::Translate, transition));
  EXPECT_FLOAT_EQ(transition.Duration, 1);  // the duration list starts over
  ASSERT_TRUE(t.FindTransition(StyleProperty::Scale, transition));
  EXPECT_FLOAT_EQ(transition.Duration, 2);
  // "all" answers for a property that is never named in the text.
  auto all = Declared("transition: all 0.3s");
  EXPECT_TRUE(all.FindTransition(StyleProperty::BackgroundColor, transition));
}

TEST(StyleParserTest, RejectsBadValuesWithReasons) {
  struct Case {
    const char* Name;
    const char* Value;
    const char* Reason;
  };
  // Each value is close to a valid one: a colour of five digits, one length or one side too many,
  // a unit that isn't supported. "nan" has its own case because the C number parsers accept it as
  // a float.
  const Case cases[] = {
      {"opacity", "lots", "is not a number"},
      {"display", "block", "is not flex or none"},
      {"width", "12em", "is not a length"},
      {"color", "#12345", "is not a colour"},
      {"translate", "1px 2px 3px", "is not one or two lengths"},
      {"padding", "1 2 3 4 5", "is not one to four lengths"},
      {"transition", "opacity fast", "is not a list of transitions"},
      {"colr", "red", "unknown style property \"colr\""},
      {"opacity", "nan", "is not a number"},
  };
  for (auto& c : cases) {
    std::vector<StyleDeclaration> out;
    std::string error;
    EXPECT_FALSE(StyleParser::ParseDeclaration(c.Name, c.Value, out, error)) << c.Name << ": " << c.Value;
    EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    // A rejected declaration must leave nothing behind, even where its first parts were readable,
    // as in "1px 2px 3px".
    EXPECT_TRUE(out.empty()) << c.Name;
  }
}

TEST(StyleSheetTest, ReportsProblemsWithLineAndKeepsTheRest) {
  LogCapture log;
  auto sheet = StyleSheet::Parse(
      "/* a comment\n spanning lines */\n"
      ".a { opacity: 0.5; }\n"
      ".b {\n"
      "  opacity: nope;\n"
      "  width: 10px;\n"
      "}\n"
      "##bad { opacity: 1; }\n"
      ".c { opacity: 1;",
      "UI/Test.sheet");
  ASSERT_EQ(sheet->Rules().size(), 2u);
  EXPECT_EQ(sheet->Rules()[1].Declarations.size(), 1u);  // the width, not the bad opacity
  // Asserted rather than expected, because the checks below index into the list.
  ASSERT_EQ(sheet->Problems().size(), 3u);
  EXPECT_NE(sheet->Problems()[0].find("UI/Test.sheet:5:"), std::string::npos) << sheet->Problems()[0];
  EXPECT_NE(sheet->Problems()[1].find("UI/Test.sheet:8:"), std::string::npos) << sheet->Problems()[1];
  EXPECT_NE(sheet->Problems()[2].find("no closing"), std::string::npos);
  // Problems are logged as errors as well as kept on the sheet.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Test.sheet:5:"));
}

// Holds the tree root > list > (label, inner > deep), with one sheet on the root that reaches all
// of it. `label` is a direct child of the element with class "list" and `deep` is one level
// further down, which separates the child combinator from the descendant one. Some rules set the
// same property on purpose, so that tests can add and remove classes to see which one wins.
class CascadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_shared<VisualElement>();
    root->AddStyleSheet(
        StyleSheet::Parse("Label { opacity: 0.1; }\n"
                          ".faint { opacity: 0.2; }\n"
                          "#title { opacity: 0.3; }\n"
                          ".faint { width: 5px; }\n"
                          ".late { width: 7px; }\n"
                          ".list Label { height: 11px; }\n"
                          ".list > Label { font-size: 30px; }\n"
                          ".box { color: #00ff00; }\n",
                          "cascade"));
    list = std::make_shared<VisualElement>();
    list->AddClass("list");
    inner = std::make_shared<VisualElement>();
    label = std::make_shared<Label>();
    deep = std::make_shared<Label>();
    root->Add(list);
    list->Add(label);
    list->Add(inner);
    inner->Add(deep);
  }
  std::shared_ptr<VisualElement> root, list, inner;
  std::shared_ptr<Label> label, deep;
};

TEST_F(CascadeTest, NamesBeatClassesBeatKindsAndLaterRulesWinTies) {
  EXPECT_FLOAT_EQ(label->Resolved().Opacity, 0.1f);
  label->AddClass("faint");
  EXPECT_FLOAT_EQ(label->Resolved().Opacity, 0.2f);
  label->SetName("title");
  EXPECT_FLOAT_EQ(label->Resolved().Opacity, 0.3f);
  // .faint and .late weigh the same and both set the width, so the later one gives 7px. Without
  // "late" the 5px of .faint shows again.
  label->AddClass("late");
  EXPECT_EQ(label->Resolved().Width, StyleLength::Px(7));
  label->RemoveClass("late");
  EXPECT_EQ(label->Resolved().Width, StyleLength::Px(5));
}

TEST_F(CascadeTest, DescendantAndChildCombinators) {
  // ".list Label" matches at any depth, so both labels get the 11px.
  EXPECT_EQ(label->Resolved().Height, StyleLength::Px(11));
  EXPECT_EQ(deep->Resolved().Height, StyleLength::Px(11));
  EXPECT_FLOAT_EQ(label->Resolved().FontSize, 30);
  EXPECT_FLOAT_EQ(deep->Resolved().FontSize, 24);  // not a direct child
  // The class goes from an ancestor two levels up, yet `deep` loses the height at once. Height
  // isn't inherited, so it falls back to auto.
  list->RemoveClass("list");
  EXPECT_EQ(deep->Resolved().Height, StyleLength::Auto());
}

TEST_F(CascadeTest, InlineValuesOverrideAndClearBackToTheSheet) {
  label->AddClass("faint");
  // The inline value covers the sheet's 0.2 without replacing it. Clearing it brings back 0.2, the
  // value of the class, and not the default.
  label->SetOpacity(0.9f);
  EXPECT_FLOAT_EQ(label->Resolved().Opacity, 0.9f);
  EXPECT_TRUE(label->HasInlineStyle(StyleProperty::Opacity));
  label->ClearStyle(StyleProperty::Opacity);
  EXPECT_FLOAT_EQ(label->Resolved().Opacity, 0.2f);
  EXPECT_FALSE(label->HasInlineStyle(StyleProperty::Opacity));
}

TEST_F(CascadeTest, ColourAndFontSizeAreInherited) {
  // No colour rule matches `deep`; it gets the green from its parent and returns to the default
  // white when the class goes.
  inner->AddClass("box");
  EXPECT_EQ(deep->Resolved().TextColor, (Color{0, 1, 0, 1}));
  inner->SetFontSize(50);
  EXPECT_FLOAT_EQ(deep->Resolved().FontSize, 50);
  inner->RemoveClass("box");
  EXPECT_EQ(deep->Resolved().TextColor, (Color{1, 1, 1, 1}));
}

// A class or name changed on one element restyles every descendant a selector can now match
// differently, whichever sheet below or above holds the selector, and those that inherit from
// it; the rest keep their style.
TEST_F(CascadeTest, AChangeReachesEveryDescendantItCanRestyle) {
  // A sheet styles elements inside the one it lies on, but its selectors may look at ancestors
  // above that. Here `deep` can match and `label` can't, although both are below the root.
  inner->AddStyleSheet(
      StyleSheet::Parse(".marked Label { width: 3px; }\n"
                        "#panel Label { opacity: 0.6; }\n"
                        ".edged > * { margin-left: 2px; }\n"
                        "Label.faint.late { height: 13px; }\n",
                        "inner"));
  // The sheet lies on `inner`, the class two levels above it.
  root->AddClass("marked");
  EXPECT_EQ(deep->Resolved().Width, StyleLength::Px(3));
  EXPECT_EQ(label->Resolved().Width, StyleLength::Auto()) << "outside the sheet's element";
  root->RemoveClass("marked");
  EXPECT_EQ(deep->Resolved().Width, StyleLength::Auto());

  root->SetName("panel");
  // 0.6 comes from the inner sheet while the root's name matches; with another name the Label
  // rule's 0.1 is back.
  EXPECT_FLOAT_EQ(deep->Resolved().Opacity, 0.6f);
  root->SetName("other");
  EXPECT_FLOAT_EQ(deep->Resolved().Opacity, 0.1f);

  inner->AddClass("edged");
  EXPECT_EQ(deep->Resolved().MarginLeft, StyleLength::Px(2));
  inner->ClearClasses();
  EXPECT_EQ(deep->Resolved().MarginLeft, StyleLength::Px(0));

  // A selector of two classes needs both on the element.
  deep->AddClass("late");
  // With "late" alone, ".list Label" still gives 11. Once "faint" is added the two-class rule
  // applies and its 13 wins.
  EXPECT_EQ(deep->Resolved().Height, StyleLength::Px(11));
  deep->AddClass("faint");
  EXPECT_EQ(deep->Resolved().Height, StyleLength::Px(13));

  // Inherited values go down through elements no rule names.
  root->AddClass("box");
  EXPECT_EQ(deep->Resolved().TextColor, (Color{0, 1, 0, 1}));
  EXPECT_EQ(label->Resolved().TextColor, (Color{0, 1, 0, 1}));
  // Takes away the 11px that both labels had from ".list Label". `label` has no other height and
  // falls back to auto, while the green is untouched because it comes from the root.
  list->ClearClasses();
  EXPECT_EQ(deep->Resolved().Height, StyleLength::Px(13)) << "its own classes still hold";
  EXPECT_EQ(label->Resolved().Height, StyleLength::Auto());
  EXPECT_EQ(deep->Resolved().TextColor, (Color{0, 1, 0, 1}));
}

TEST(TimingFunctionTest, EndsAreExactAndCurvesStayOrdered) {
  for (auto name :
       {"ease", "linear", "ease-in", "ease-out", "ease-in-out", "ease-in-sine", "ease-out-sine",
        "ease-in-out-sine", "ease-in-cubic", "ease-out-cubic", "ease-in-out-cubic", "ease-out-back"}) {
    auto f = TimingFunctionFromName(name);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(f) << name;
    // Progress 0 and 1 must map to exactly 0 and 1 for every curve listed, so that a transition
    // starts and ends on its own values.
    EXPECT_FLOAT_EQ(EvaluateTiming(*f, 0), 0) << name;
    EXPECT_FLOAT_EQ(EvaluateTiming(*f, 1), 1) << name;
  }
  EXPECT_LT(EvaluateTiming(TimingFunction::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(EvaluateTiming(TimingFunction::EaseOut, 0.5f), 0.5f);
  EXPECT_NEAR(EvaluateTiming(TimingFunction::EaseInOut, 0.5f), 0.5f, 1e-3);
  // An unknown name gives an empty result, not a default curve.
  EXPECT_FALSE(TimingFunctionFromName("wobbly"));
}

}  // namespace
