/*
 * Moves the scroll view towards a target page, kept both as an index and as a normalized position
 * that are set together. Start jumps to the level the player has reached, while ScrollToPage and
 * the end of a drag only set the target. Update then either measures the speed of a running drag
 * or glides towards the target, never both in one frame.
 */
#include "menu/map/ScrollViewPaging.h"

#include <cmath>

#include "backend/profile/PlayerStateManager.h"
#include "menu/PlayViewController.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ScrollViewPaging);

void ScrollViewPaging::Awake() {
  _scrollRect = GetComponent<pb::CanvasScrollRect>();
}

int ScrollViewPaging::PageCount() const {
  return std::max(1, _storyConfig ? static_cast<int>(_storyConfig->Levels.size()) : 1);
}

float ScrollViewPaging::PageWidth() const {
  const int n = PageCount();
  // The first page sits at 0 and the last at 1, so n pages have n - 1 steps between them: five
  // pages are 0.25 apart.
  return n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
}

float ScrollViewPaging::Position() const {
  auto* scroll = _scrollRect.Get();
  return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

int ScrollViewPaging::PageAt(float position) const {
  const float width = PageWidth();
  // The result is not clamped: a position dragged past an end can give -1 or the page count, so
  // callers that need a real page must clamp it.
  return width > 0 ? static_cast<int>(pb::Format::RoundHalfEven(position / width)) : 0;
}

int ScrollViewPaging::GetCurrentPage() const {
  return PageAt(Position());
}

void ScrollViewPaging::Start() {
  int64_t storedLevel = 0;
  int level = -1, stage = -1;
  // If the level or its stage can't be found, the target stays as it was, page 0 by default.
  if (!_storyConfig || !PlayerStateManager::Instance().FindPlayerLevel(storedLevel) ||
      !_storyConfig->FindCurrentStage(PlayViewController::ToRunValue(storedLevel), level, stage, true))
    return;
  _targetPage = level;
  _targetHorizontalPosition = PageWidth() * static_cast<float>(level);
  if (auto* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(_targetHorizontalPosition);
}

void ScrollViewPaging::ScrollToPage(int page) {
  if (_isDragging || page < 0 || page >= PageCount()) return;
  _targetPage = page;
  _targetHorizontalPosition = PageWidth() * static_cast<float>(page);
}

void ScrollViewPaging::OnBeginDrag(const pb::PointerEventData&) {
  if (_isDragging) return;
  // A drag released before a speed was measured has no velocity and settles by position alone.
  _dragVelocity.reset();
  _prevHorizontalPosition = Position();
  _prevPage = GetCurrentPage();
  _isDragging = true;
}

void ScrollViewPaging::OnEndDrag(const pb::PointerEventData&) {
  if (!_isDragging) return;
  int page = GetCurrentPage();
  if (_dragVelocity) {
    // With five pages, a drag from page 2 released at 0.6 rounds to page 2; a velocity of 1.5
    // against the default threshold of 1 makes it 3.
    if (*_dragVelocity > _flipVelocity) ++page;
    if (*_dragVelocity < -_flipVelocity) --page;
  }
  // The limit around the starting page comes first, then the story's range, so a flick on page 0
  // can't yield -1.
  page = pb::Mathf::Clamp(page, _prevPage - 1, _prevPage + 1);
  page = pb::Mathf::Clamp(page, 0, PageCount() - 1);
  _isDragging = false;
  _targetPage = page;
  _targetHorizontalPosition = PageWidth() * static_cast<float>(page);
}

void ScrollViewPaging::Update() {
  auto* scroll = _scrollRect.Get();
  if (!scroll) return;
  const float position = scroll->HorizontalNormalizedPosition();
  const int n = PageCount();
  if (_isDragging) {
    const float dt = pb::Time::UnscaledDeltaTime();
    // A frame of no real time says nothing about speed (and would divide by zero).
    if (dt <= 0) return;
    float v = (position - _prevHorizontalPosition) * static_cast<float>(n) / dt;
    // Smooths the speed so that one uneven frame doesn't decide the flick: at 0.02 s a frame, a
    // fifth of the difference is taken, so 1 moves to 1.6 when 4 is measured.
    if (_dragVelocity) v = *_dragVelocity + pb::Mathf::Clamp01(10 * dt) * (v - *_dragVelocity);
    _dragVelocity = v;
    _prevHorizontalPosition = position;
    return;
  }
  if ((position < 0 && _targetPage == 0) || (position > 1 && _targetPage == n - 1)) return;
  if (pb::Mathf::Approximately(position, _targetHorizontalPosition)) return;
  // Covers a share of the remaining distance, so the glide slows as it nears the page. At speed 10
  // a 0.02 s frame covers 20 %; the clamp keeps a frame over 0.1 s from overshooting.
  scroll->SetHorizontalNormalizedPosition(position +
                                          (_targetHorizontalPosition - position) *
                                              pb::Mathf::Clamp01(pb::Time::DeltaTime() * _snappingSpeed));
}

}  // namespace planetbot
