/*
 * Checks the element tree on its own, with no engine, screen or style sheet: elements are made in
 * memory, linked with Add and Insert, and then queried, moved, styled and disabled. TreeTest
 * builds one small tree afresh before each of its tests, so an edit in one test cannot reach the
 * next. The label tests turn markup into plain text, sprite names and style runs, the scroll view
 * test looks at where added children end up, and the rectangle test asks about overlap in both
 * directions.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VisualElement.h"

namespace {

using namespace pb;

// Names the element it is given, or a new plain VisualElement when there is none, and returns it,
// so a Label or Button can be made and named in one expression.
std::shared_ptr<VisualElement> Named(const std::string& name, std::shared_ptr<VisualElement> e = nullptr) {
  if (!e) e = std::make_shared<VisualElement>();
  e->SetName(name);
  return e;
}

// Keeps the order of the list, so comparing the result checks order as well as membership. Two
// elements with the same name look alike here.
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<VisualElement>>& list) {
  std::vector<std::string> out;
  for (auto& e : list) out.push_back(e->GetName());
  return out;
}

// root
//   a (.x)
//     b
//       item (Label)
//   c (.x)
//     item (Button, .x)
class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = Named("root");
    a = Named("a");
    b = Named("b");
    c = Named("c");
    // The label and the button share one name, so a lookup by name has two candidates and its
    // answer shows the search order or the type filter at work.
    labelItem = Named("item", std::make_shared<Label>());
    buttonItem = Named("item", std::make_shared<Button>());
    root->Add(a);
    a->Add(b);
    b->Add(labelItem);
    root->Add(c);
    c->Add(buttonItem);
    a->AddClass("x");
    c->AddClass("x");
    buttonItem->AddClass("x");
  }
  // The fixture holds its own reference to each element, so one that a test takes out of the tree
  // stays alive and can still be asked for its parent.
  std::shared_ptr<VisualElement> root, a, b, c, labelItem, buttonItem;
};

TEST_F(TreeTest, QueriesSearchDescendantsInDocumentOrder) {
  // The search goes depth first: the label lies three levels down and still comes before the
  // button, which is only two levels down under c.
  EXPECT_EQ(root->Q("item"), labelItem);
  EXPECT_EQ(c->Q("item"), buttonItem);
  EXPECT_EQ(root->Q<Button>("item"), buttonItem);  // the first of that kind
  EXPECT_EQ(root->Q("root"), nullptr);             // not the element itself
  EXPECT_EQ(root->Q("missing"), nullptr);
  // Parents come before their descendants. The item listed here is the button, since the label
  // does not carry the class.
  EXPECT_EQ(NamesOf(root->QueryByClass("x")), (std::vector<std::string>{"a", "c", "item"}));
  EXPECT_EQ(root->QueryAll<Label>().size(), 2u);  // a button is a label
}

TEST_F(TreeTest, AncestorsAndChildren) {
  auto ancestors = labelItem->Ancestors();
  ASSERT_EQ(ancestors.size(), 3u);
  EXPECT_EQ(ancestors[0], b.get());
  EXPECT_EQ(ancestors[2], root.get());
  EXPECT_EQ(&labelItem->Root(), root.get());
  // The search starts at the parent: the button is itself a VisualElement, yet the answer is c.
  EXPECT_EQ(buttonItem->FirstAncestorOfType<VisualElement>(), c.get());
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->ChildAt(1), c);
  EXPECT_EQ(root->IndexOf(*c), 1);
  // IndexOf looks at direct children only, so the grandchild b gives -1, while IsAncestorOf below
  // sees through all levels.
  EXPECT_EQ(root->IndexOf(*b), -1);
  EXPECT_TRUE(root->IsAncestorOf(*labelItem));
  EXPECT_FALSE(c->IsAncestorOf(*labelItem));
}

TEST_F(TreeTest, EditsMoveInsertRemoveClearAndRename) {
  auto d = Named("d");
  root->Insert(0, d);
  EXPECT_EQ(NamesOf(root->Children()), (std::vector<std::string>{"d", "a", "c"}));
  root->Add(d);  // a move to the end
  EXPECT_EQ(NamesOf(root->Children()), (std::vector<std::string>{"a", "c", "d"}));
  // c is already a child, so inserting it moves it: a, c, d becomes c, a, d with no second entry.
  root->Insert(0, c);
  EXPECT_EQ(NamesOf(root->Children()), (std::vector<std::string>{"c", "a", "d"}));
  c->Add(b);  // from under a to under c, children with it
  EXPECT_EQ(b->GetParent(), c.get());
  EXPECT_EQ(a->ChildCount(), 0);
  // b was appended after the button, so the button is still found first although the label now
  // lies under c as well.
  EXPECT_EQ(c->Q("item"), buttonItem);
  b->SetName("renamed");
  EXPECT_EQ(root->Q("renamed"), b);
  root->Remove(*d);
  EXPECT_EQ(d->GetParent(), nullptr);
  c->Clear();
  EXPECT_EQ(c->ChildCount(), 0);
  // Clearing c also cut off b and the label below it, so neither element of that name can be
  // reached from root any more.
  EXPECT_EQ(root->Q("item"), nullptr);
  a->RemoveFromHierarchy();
  EXPECT_EQ(NamesOf(root->Children()), (std::vector<std::string>{"c"}));
  EXPECT_EQ(a->GetParent(), nullptr);
}

TEST_F(TreeTest, EditsThatCannotBeRaiseArgumentErrors) {
  EXPECT_THROW(b->Add(root), ArgumentError);  // a cycle
  EXPECT_THROW(a->Add(a), ArgumentError);
  // Root has two children, so the end position is 2 and an index of 3 is refused.
  EXPECT_THROW(root->Insert(3, Named("late")), ArgumentError);
  EXPECT_THROW(root->Insert(-1, Named("early")), ArgumentError);
  EXPECT_THROW(root->Remove(*b), ArgumentError);  // a grandchild
  EXPECT_THROW(root->ChildAt(2), ArgumentError);
  EXPECT_THROW(root->Add(nullptr), ArgumentError);
  // The refused calls left nothing half done: root has neither gained nor lost a child.
  EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(TreeTest, ClassesAddRemoveAndContain) {
  b->AddClass("on");
  b->AddClass("on");
  // A class added twice is held once, which is why a single toggle below is enough to take it off.
  EXPECT_EQ(b->GetClasses(), (std::vector<std::string>{"on"}));
  b->ToggleClass("on");
  EXPECT_FALSE(b->HasClass("on"));
  b->EnableClass("lit", true);
  EXPECT_TRUE(b->HasClass("lit"));
  b->RemoveClass("absent");
  EXPECT_EQ(b->GetClasses().size(), 1u);
}

TEST_F(TreeTest, InlineValuesOfTheWrongTypeAreRefused) {
  // Opacity takes a plain number and Width a length; each is given the other's kind here, and the
  // refused opacity must leave no inline value behind.
  EXPECT_THROW(b->SetStyle(StyleProperty::Opacity, StyleLength::Px(1)), ArgumentError);
  EXPECT_THROW(b->SetStyle(StyleProperty::Width, 1.0f), ArgumentError);
  EXPECT_FALSE(b->HasInlineStyle(StyleProperty::Opacity));
  b->SetTranslatePercent(-110, 0);
  // The translation comes back as the percentages that were set, not turned into pixels.
  EXPECT_EQ(b->Resolved().Translate, (StyleTranslate{StyleLength::Percent(-110), StyleLength::Percent(0)}));
}

TEST(EnabledTest, DisablingAnAncestorDisablesTheSubtree) {
  auto parent = std::make_shared<VisualElement>();
  auto child = std::make_shared<Button>();
  parent->Add(child);
  EXPECT_TRUE(child->EnabledInHierarchy());
  parent->SetEnabled(false);
  // EnabledSelf reports the button's own flag, which the parent's change leaves alone; only the
  // answer for the hierarchy takes the ancestors into account.
  EXPECT_TRUE(child->EnabledSelf());
  EXPECT_FALSE(child->EnabledInHierarchy());
}

TEST(LabelTest, RichTextTagsAreReadNotShown) {
  Label label("Skip Ads: <sprite name=\"Workbench-Icon-Ads\"><color=#BAF7FF>3</color>");
  // The sprite tag adds no characters to the text; its name is listed in Sprites instead.
  EXPECT_EQ(label.PlainText(), "Skip Ads: 3");
  EXPECT_EQ(label.Sprites(), (std::vector<std::string>{"Workbench-Icon-Ads"}));
  label.SetText("Shop<br>Unlocked <b>now</b> a<b c");
  // The last < has no closing bracket after it, so it stays as text, while br becomes a line break
  // and the b tags vanish.
  EXPECT_EQ(label.PlainText(), "Shop\nUnlocked now a<b c");
}

TEST(LabelTest, StyleRunsKeepTheirStyleNames) {
  Label label("Upgrade costs <style=\"stat-red\">1,250</style> tech parts.");
  EXPECT_EQ(label.PlainText(), "Upgrade costs 1,250 tech parts.");
  auto runs = label.StyledRuns();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].Text, "Upgrade costs ");
  EXPECT_EQ(runs[0].Style, "");
  EXPECT_EQ(runs[1].Text, "1,250");
  EXPECT_EQ(runs[1].Style, "stat-red");
  EXPECT_EQ(runs[2].Text, " tech parts.");
  // Nested styles count innermost; a stray close changes nothing.
  label.SetText("<style=stat>a<style=\"stat-green\">b</style>c</style></style>d");
  runs = label.StyledRuns();
  // Three closes follow two opens, so the last one is the stray. The runs for a and c are not
  // merged although they share a style, because b lies between them.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].Style, "stat");
  EXPECT_EQ(runs[1].Style, "stat-green");
  EXPECT_EQ(runs[2].Style, "stat");
  EXPECT_EQ(runs[3].Text, "d");
  EXPECT_EQ(runs[3].Style, "");
}

TEST(ScrollViewTest, ChildrenGoIntoTheContentContainer) {
  auto view = std::make_shared<ScrollView>();
  auto row = Named("row");
  view->Add(row);
  // The count covers the content only; the view's own parts, such as the scroller looked up below,
  // are not in it.
  EXPECT_EQ(view->ChildCount(), 1);
  EXPECT_EQ(row->GetParent(), &view->ContentContainer());
  EXPECT_EQ(view->Q("content-container").get(), &view->ContentContainer());
  EXPECT_EQ(view->Q("row"), row);
  view->Clear();
  EXPECT_EQ(view->ChildCount(), 0);
  EXPECT_NE(view->Q("vertical-scroller"), nullptr);  // parts stay
}

}  // namespace

namespace {

// Only rectangles that share an area overlap: one lying edge to edge with another does not,
// so a list row just below or above the viewport counts as out of view.
TEST(UIRectTest, OverlapNeedsASharedArea) {
  // The numbers are x, y, width and height, so the view spans 0 to 1080 across and 100 to 1300
  // down. A row from 0 with height 101 ends one unit inside the top, and one starting at 1300 only
  // touches the bottom edge.
  const pb::UIRect view{0, 100, 1080, 1200};
  struct Case {
    pb::UIRect other;
    bool overlaps;
    const char* what;
  };
  for (const Case& c :
       {Case{{0, 300, 1080, 200}, true, "inside"}, Case{{0, 0, 1080, 101}, true, "one unit into the top"},
        Case{{0, 1299, 1080, 200}, true, "one unit into the bottom"},
        Case{{-100, -100, 2000, 2000}, true, "around it"},
        Case{{0, -100, 1080, 200}, false, "ending at its top edge"},
        Case{{0, 1300, 1080, 200}, false, "starting at its bottom edge"},
        Case{{1080, 300, 100, 100}, false, "beside its right edge"},
        Case{{-50, 50, 50, 50}, false, "touching a corner"},
        Case{{0, 2000, 1080, 200}, false, "far below"}}) {
    // All cases fail on the same lines, so the trace tells which one it was.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(view.Overlaps(c.other), c.overlaps);
    EXPECT_EQ(c.other.Overlaps(view), c.overlaps) << "either way round";
  }
}

}  // namespace
