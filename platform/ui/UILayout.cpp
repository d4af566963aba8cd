/*
 * Computes the rectangle of every displayed element in a flexbox-like way. Measure works from the
 * children up to find the size an element wants, and Place works from the root down to hand out
 * the real sizes. Place treats children in the flow first, along the main axis, and then those
 * positioned outside it. Rectangles are relative to the parent's top left corner. The working
 * lists are shared between runs, one per recursion depth.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/ui/VisualElement.h"

namespace pb {

namespace {

bool Displayed(const VisualElement& e) {
  return e.Resolved().Display != DisplayStyle::None;
}
bool Flows(const VisualElement& e) {
  return Displayed(e) && e.Resolved().Position == PositionStyle::Relative;
}
// Any unit other than pixels counts as 0 while measuring, because the parent's size it would
// depend on is not settled yet.
float Fixed(const StyleLength& l) {
  return l.Unit == LengthUnit::Pixel ? l.Value : 0;
}

}  // namespace

// A row with 10 pixels of padding on each side and children of 30x20 and 50x40 without margins
// measures 100x60: widths add up, heights take the largest. A size given in pixels is returned as
// it is, so padding lies inside it.
Vector2 UILayout::Measure(const VisualElement& e) {
  const ResolvedStyle& s = e.Resolved();
  float padX = Fixed(s.PaddingLeft) + Fixed(s.PaddingRight);
  float padY = Fixed(s.PaddingTop) + Fixed(s.PaddingBottom);
  bool row = s.FlexDirection == FlexDirectionStyle::Row;
  float main = 0, cross = 0;
  for (auto& c : e.HierarchyChildren()) {
    if (!Flows(*c)) continue;
    const ResolvedStyle& cs = c->Resolved();
    Vector2 m = Measure(*c);
    float w = m.x + Fixed(cs.MarginLeft) + Fixed(cs.MarginRight);
    float h = m.y + Fixed(cs.MarginTop) + Fixed(cs.MarginBottom);
    if (row) {
      main += w;
      cross = std::max(cross, h);
    } else {
      main += h;
      cross = std::max(cross, w);
    }
  }
  Vector2 content = row ? Vector2{main, cross} : Vector2{cross, main};
  Vector2 own = e.MeasureContent();
  // The element's own content and its children share the same space, so the larger one counts and
  // not their sum.
  content = {std::max(content.x, own.x), std::max(content.y, own.y)};
  float w = s.Width.Unit == LengthUnit::Pixel ? s.Width.Value : content.x + padX;
  float h = s.Height.Unit == LengthUnit::Pixel ? s.Height.Value : content.y + padY;
  return {w, h};
}

void UILayout::Run(VisualElement& root, Vector2 size) {
  Place(root, 0, 0, size.x, size.y);
}

namespace {
// Sizes and margins turned into main and cross axis, so the distribution below need not tell rows
// from columns.
struct FlowItem {
  VisualElement* E;
  float Main, Cross, MarginMainStart, MarginMainEnd, MarginCrossStart, MarginCrossEnd, Grow;
};
// One list per depth of the placing recursion, kept from run to run (main thread only), so
// laying out an interface that has not grown allocates nothing. A deque, because growing it
// keeps the lists the outer levels are using where they are.
std::deque<std::vector<FlowItem>> g_flowLists;
size_t g_flowDepth = 0;
// Claims the list of the current depth for one Place call. Take runs before the counter goes up,
// and the destructor lowers it again on every way out. Clearing a list keeps its memory for the
// next use.
struct FlowLevel {
  std::vector<FlowItem>& Items;
  FlowLevel() : Items(Take()) { ++g_flowDepth; }
  ~FlowLevel() { --g_flowDepth; }
  static std::vector<FlowItem>& Take() {
    if (g_flowLists.size() <= g_flowDepth) g_flowLists.emplace_back();
    auto& items = g_flowLists[g_flowDepth];
    items.clear();
    return items;
  }
};
}  // namespace

// The size is clamped to 0 or more first, and everything below uses the clamped values.
void UILayout::Place(VisualElement& e, float x, float y, float width, float height) {
  e._layout = {x, y, std::max(0.0f, width), std::max(0.0f, height)};
  const ResolvedStyle& s = e.Resolved();
  float W = e._layout.Width, H = e._layout.Height;
  float padL = s.PaddingLeft.Resolve(W), padR = s.PaddingRight.Resolve(W);
  float padT = s.PaddingTop.Resolve(H), padB = s.PaddingBottom.Resolve(H);
  float innerW = std::max(0.0f, W - padL - padR), innerH = std::max(0.0f, H - padT - padB);
  bool row = s.FlexDirection == FlexDirectionStyle::Row;
  float innerMain = row ? innerW : innerH, innerCross = row ? innerH : innerW;

  FlowLevel level;
  std::vector<FlowItem>& items = level.Items;
  float used = 0, grow = 0;
  for (auto& cp : e._children) {
    VisualElement& c = *cp;
    if (!Displayed(c)) {
      // Only the hidden child gets an empty rectangle; its descendants are not visited.
      c._layout = {0, 0, 0, 0};
      continue;
    }
    if (!Flows(c)) continue;
    const ResolvedStyle& cs = c.Resolved();
    Vector2 m = Measure(c);
    // Margins resolve against the full size of the parent, whereas the width and height of a
    // flowing child resolve against the space inside the padding.
    float ml = cs.MarginLeft.Resolve(W), mr = cs.MarginRight.Resolve(W);
    float mt = cs.MarginTop.Resolve(H), mb = cs.MarginBottom.Resolve(H);
    float w = cs.Width.IsAuto() ? m.x : cs.Width.Resolve(innerW);
    float h = cs.Height.IsAuto() ? m.y : cs.Height.Resolve(innerH);
    FlowItem it{&c, 0, 0, 0, 0, 0, 0, cs.FlexGrow};
    if (row) {
      it.Main = w, it.MarginMainStart = ml, it.MarginMainEnd = mr, it.MarginCrossStart = mt,
      it.MarginCrossEnd = mb;
      // Stretching applies only to an automatic size, and the margins come off it.
      it.Cross = (cs.Height.IsAuto() && s.AlignItems == AlignStyle::Stretch) ? innerCross - mt - mb : h;
    } else {
      it.Main = h, it.MarginMainStart = mt, it.MarginMainEnd = mb, it.MarginCrossStart = ml,
      it.MarginCrossEnd = mr;
      it.Cross = (cs.Width.IsAuto() && s.AlignItems == AlignStyle::Stretch) ? innerCross - ml - mr : w;
    }
    used += it.Main + it.MarginMainStart + it.MarginMainEnd;
    grow += std::max(0.0f, it.Grow);
    items.push_back(it);
  }
  // Negative when the children overflow. They are not shrunk then, but keep their sizes and start
  // at the beginning whatever JustifyContent says.
  float free = innerMain - used;
  // With 300 units of room and items of 50 and 100 growing by 1 and 2, the free 150 is split into
  // 50 and 100, giving 100 and 200. Nothing remains for JustifyContent. A negative grow factor
  // counts as 0.
  if (free > 0 && grow > 0) {
    for (auto& it : items) it.Main += free * std::max(0.0f, it.Grow) / grow;
    free = 0;
  }
  float cursor = 0, gap = 0;
  if (free > 0) {
    switch (s.JustifyContent) {
      case JustifyStyle::Center:
        cursor = free / 2;
        break;
      case JustifyStyle::FlexEnd:
        cursor = free;
        break;
      case JustifyStyle::SpaceBetween:
        // Three items with 60 units free get gaps of 30. A single item would divide by zero, so it
        // gets no gap and stays at the start.
        gap = items.size() > 1 ? free / static_cast<float>(items.size() - 1) : 0;
        break;
      case JustifyStyle::FlexStart:
        break;
    }
  }
  for (auto& it : items) {
    const ResolvedStyle& cs = it.E->Resolved();
    float mainPos = cursor + it.MarginMainStart;
    // May be negative for an item that is too large; centred, it then sticks out equally on both
    // sides.
    float room = innerCross - it.Cross - it.MarginCrossStart - it.MarginCrossEnd;
    float crossPos = it.MarginCrossStart;
    if (s.AlignItems == AlignStyle::Center)
      crossPos += room / 2;
    else if (s.AlignItems == AlignStyle::FlexEnd)
      crossPos += room;
    float cx = row ? padL + mainPos : padL + crossPos;
    float cy = row ? padT + crossPos : padT + mainPos;
    float cw = row ? it.Main : it.Cross, ch = row ? it.Cross : it.Main;
    // Relative offsets move the element without moving its neighbours.
    if (!cs.Left.IsAuto())
      cx += cs.Left.Resolve(W);
    else if (!cs.Right.IsAuto())
      cx -= cs.Right.Resolve(W);
    // As with Left over Right, Top wins when Bottom is set too.
    if (!cs.Top.IsAuto())
      cy += cs.Top.Resolve(H);
    else if (!cs.Bottom.IsAuto())
      cy -= cs.Bottom.Resolve(H);
    // The nested call uses the list of the next depth, so `items` stays intact during this loop.
    Place(*it.E, cx, cy, cw, ch);
    // Continues from `mainPos` and not from the shifted position, which is what keeps the
    // neighbours in place.
    cursor = mainPos + it.Main + it.MarginMainEnd + gap;
  }
  // Children outside the flow take no room from the others. Their offsets and sizes resolve
  // against the full size of the parent, padding included.
  for (auto& cp : e._children) {
    VisualElement& c = *cp;
    if (!Displayed(c) || Flows(c)) continue;
    const ResolvedStyle& cs = c.Resolved();
    Vector2 m = Measure(c);
    float ml = cs.MarginLeft.Resolve(W), mr = cs.MarginRight.Resolve(W);
    float mt = cs.MarginTop.Resolve(H), mb = cs.MarginBottom.Resolve(H);
    // An explicit width wins; otherwise Left and Right together span it. In a parent 400 wide,
    // Left 20 and Right 30 without margins give 350. With neither, the measured width is used.
    float w = !cs.Width.IsAuto() ? cs.Width.Resolve(W)
              : (!cs.Left.IsAuto() && !cs.Right.IsAuto())
                  ? W - cs.Left.Resolve(W) - cs.Right.Resolve(W) - ml - mr
                  : m.x;
    float h = !cs.Height.IsAuto() ? cs.Height.Resolve(H)
              : (!cs.Top.IsAuto() && !cs.Bottom.IsAuto())
                  ? H - cs.Top.Resolve(H) - cs.Bottom.Resolve(H) - mt - mb
                  : m.y;
    // Left decides if both sides are set. With Right 30 alone, a child 100 wide in a parent of 400
    // starts at 270. With no side set, it starts at the padding edge.
    float cx = !cs.Left.IsAuto()    ? cs.Left.Resolve(W) + ml
               : !cs.Right.IsAuto() ? W - cs.Right.Resolve(W) - w - mr
                                    : padL + ml;
    float cy = !cs.Top.IsAuto()      ? cs.Top.Resolve(H) + mt
               : !cs.Bottom.IsAuto() ? H - cs.Bottom.Resolve(H) - h - mb
                                     : padT + mt;
    Place(c, cx, cy, w, h);
  }
  // Comes last, when the rectangles of the displayed descendants are already in place.
  e.AfterLayout();
}

}  // namespace pb
