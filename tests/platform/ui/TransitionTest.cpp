#include "UIFixture.h"
#include "platform/core/Time.h"

namespace uitest {
namespace {

using namespace pb;

class TransitionTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    doc = &Open("UI/Popup.xml");
    Frame();
    view = doc->RootVisualElement().Q("popup-view");
    sub = doc->RootVisualElement().OnTransitionEnd.Subscribe(
        [this](const TransitionEndEvent& e) { ends.push_back(e); });
  }
  UIDocument* doc = nullptr;
  std::shared_ptr<VisualElement> view;
  std::vector<TransitionEndEvent> ends;
  Subscription sub;
};

TEST_F(TransitionTest, AnInlineChangeEasesOnTheRealTimeClockThenEnds) {
  Time::SetTimeScale(0);  // game time stands still; the transition does not
  view->SetOpacity(0);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 1);
  EXPECT_FLOAT_EQ(view->TargetStyle().Opacity, 0);
  Frame(0.125f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.75f);  // linear over 0.5 s
  Frame(0.25f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.25f);
  EXPECT_TRUE(ends.empty());
  Frame(0.125f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Target, view.get());
  EXPECT_EQ(ends[0].Property, StyleProperty::Opacity);
  EXPECT_EQ(ends[0].CurrentTarget, &doc->RootVisualElement());  // it bubbled up to the root
  EXPECT_FALSE(view->HasRunningTransitions());
}

TEST_F(TransitionTest, NoChangeNoTransition) {
  view->SetOpacity(1);  // the sheet's value already
  view->SetDisplay(DisplayStyle::Flex);
  view->SetScale(1);  // not transitioned by the sheet: at once
  Frame(1);
  EXPECT_TRUE(ends.empty());
  view->SetScale(3);
  EXPECT_EQ(view->Resolved().Scale, (Vector2{3, 3}));
  Frame(1);
  EXPECT_TRUE(ends.empty());
}

TEST_F(TransitionTest, ChangingBackBeforeAnythingMovedCancelsIt) {
  view->SetOpacity(0);  // reset...
  view->SetOpacity(1);  // ...and present in the same frame
  EXPECT_FALSE(view->HasRunningTransitions());
  Frame(1);
  EXPECT_TRUE(ends.empty());
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 1);
}

TEST_F(TransitionTest, ANewTargetEasesOnFromWhereTheValueStands) {
  view->SetOpacity(0);
  Frame(0.25f);  // at 0.5
  view->SetOpacity(1);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.5f);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.75f);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 1);
  ASSERT_EQ(ends.size(), 1u);  // only the second one ended
}

TEST_F(TransitionTest, DelayThenEaseForTranslations) {
  view->SetTranslatePercent(0, 100);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(view->Resolved().Translate.Y.Value, 0);  // still in its delay
  Frame(0.125f);
  EXPECT_GT(view->Resolved().Translate.Y.Value, 50);  // ease-out: past half way at half time
  EXPECT_EQ(view->Resolved().Translate.Y.Unit, LengthUnit::Percent);
  Frame(0.125f);
  EXPECT_EQ(view->Resolved().Translate.Y, StyleLength::Percent(100));
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Property, StyleProperty::Translate);
}

TEST_F(TransitionTest, AClassChangeTransitionsToo) {
  view->AddClass("view--faded");
  Frame(0.25f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.6f);
  view->RemoveClass("view--faded");
  Frame(0.5f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 1);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TransitionTest, ClearingAnInlineValueTransitionsBackToTheSheet) {
  view->SetOpacity(0);
  driver->FinishTransitions();
  ends.clear();
  view->ClearStyle(StyleProperty::Opacity);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.5f);
}

TEST_F(TransitionTest, FinishingEndsEveryTransitionAndRaisesTheEnds) {
  view->SetOpacity(0);
  view->SetTranslatePercent(0, 100);
  // A listener that hides the view once it has faded, as the screens do.
  auto hide = view->OnTransitionEnd.Subscribe([this](const TransitionEndEvent& e) {
    if (e.Property == StyleProperty::Opacity) view->SetDisplay(DisplayStyle::None);
  });
  driver->FinishTransitions();
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0);
  EXPECT_EQ(view->Resolved().Translate.Y, StyleLength::Percent(100));
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(view->Resolved().Display, DisplayStyle::None);
  EXPECT_FALSE(view->IsDisplayedInHierarchy());
}

TEST_F(TransitionTest, AnEndListenerMayRemoveTheElement) {
  VisualElement* raw = view.get();
  auto remove =
      view->OnTransitionEnd.Subscribe([raw](const TransitionEndEvent&) { raw->RemoveFromHierarchy(); });
  view->SetOpacity(0);
  view->SetTranslatePercent(0, 50);  // two ends in one frame; the second finds the view gone
  view.reset();                      // the document holds it no more once it is removed
  Frame(1);
  EXPECT_EQ(doc->RootVisualElement().Q("popup-view"), nullptr);
  EXPECT_EQ(ends.size(), 1u);  // the end of a removed element is not told
  Frame(1);
}

TEST_F(TransitionTest, ElementsOutsideAPanelTakeValuesAtOnce) {
  auto loose = std::make_shared<VisualElement>();
  loose->AddClass("view");
  loose->AddStyleSheet(pb::StyleSheet::Load("UI/Popup.sheet"));
  loose->SetOpacity(0);
  EXPECT_FLOAT_EQ(loose->Resolved().Opacity, 0);
  // Added to a document, it starts from its values without easing into them.
  doc->RootVisualElement().Add(loose);
  EXPECT_FALSE(loose->HasRunningTransitions());
  // Removing an element ends its transitions at their end values.
  view->SetOpacity(0.5f);
  view->RemoveFromHierarchy();
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.5f);
  Frame(1);
  EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace uitest
