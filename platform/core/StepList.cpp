/*
 * Runs step lists by keeping one entry per started coroutine and resuming it when its wait is
 * over. Resume makes an entry current, and the awaiters' await_suspend then records in it, through
 * SetWait, what to wait for. ResumeFrame and ResumeEndOfFrame go through the entries by ascending
 * id and resume those that are due. Entries end through Finish, which destroys the coroutine.
 */
#include "platform/core/StepList.h"

#include <map>

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/Engine.h"

namespace pb {
namespace detail {
namespace {
CoroutineEntry*& Current() {
  static CoroutineEntry* current = nullptr;
  return current;
}
}  // namespace

CoroutineEntry* CurrentEntry() {
  return Current();
}

void SetWait(CoroutineEntry* entry, std::coroutine_handle<> leaf, WaitKind kind, double until,
             std::function<bool()> condition) {
  if (!entry)
    throw std::logic_error("A step list waited outside the frame loop; start it with StartCoroutine.");
  auto& engine = Engine::Current();
  // The leaf is the innermost step list that suspended; Resume continues there, while Root stays
  // the one to destroy.
  entry->Leaf = leaf;
  entry->Kind = kind;
  entry->Until = until;
  entry->Condition = std::move(condition);
  entry->SuspendFrame = engine.FrameCount();
  entry->SuspendedInEndOfFrame = entry->Scheduler->InEndOfFrame();
}

}  // namespace detail

using detail::WaitKind;

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) {
  detail::SetWait(detail::CurrentEntry(), h, WaitKind::GameTime,
                  Engine::Current().GameTimePrecise() + Seconds, {});
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) {
  detail::SetWait(detail::CurrentEntry(), h, WaitKind::RealTime,
                  Engine::Current().UnscaledTimePrecise() + Seconds, {});
}
void NextFrame::await_suspend(std::coroutine_handle<> h) {
  detail::SetWait(detail::CurrentEntry(), h, WaitKind::Frame, 0, {});
}
void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> h) {
  detail::SetWait(detail::CurrentEntry(), h, WaitKind::EndOfFrame, 0, {});
}
// await_ready has already found the condition false once. The entry gets its own copy for the
// later tests.
void WaitUntil::await_suspend(std::coroutine_handle<> h) {
  detail::SetWait(detail::CurrentEntry(), h, WaitKind::Until, 0, Condition);
}

bool CoroutineHandle::Running() const {
  return _id != 0 && Engine::HasCurrent() && Engine::Current().CoroutineRunning(*this);
}

// ---- scheduler ----

CoroutineScheduler::CoroutineScheduler(Engine& engine) : _engine(engine) {}

CoroutineScheduler::~CoroutineScheduler() {
  // Destroying the root is enough: a nested step list is owned by a StepList in its parent's frame
  // and goes with it.
  for (auto& [id, e] : _entries)
    if (e->Root) e->Root.destroy();
}

CoroutineHandle CoroutineScheduler::Start(StepList steps, Component* owner) {
  auto root = steps.Release();
  if (!root) return {};
  auto entry = std::make_unique<detail::CoroutineEntry>();
  entry->Id = _nextId++;
  entry->Root = root;
  entry->Leaf = root;
  entry->Owner = owner;
  // Owner reads as null once the component is destroyed, so this flag tells a lost owner from none
  // at all.
  entry->HasOwner = owner != nullptr;
  entry->Scheduler = this;
  // Copied first because Resume runs up to the first wait and may finish the list, which erases
  // the entry.
  uint64_t id = entry->Id;
  _entries.emplace(id, std::move(entry));
  Resume(id);
  return CoroutineHandle(id);
}

void CoroutineScheduler::Resume(uint64_t id) {
  auto it = _entries.find(id);
  if (it == _entries.end()) return;
  detail::CoroutineEntry* e = it->second.get();
  // Still None after the resume means that no SetWait call was made.
  e->Kind = WaitKind::None;
  e->Running = true;
  // A step list can start another, which nests Resume, so the outer entry must become current
  // again afterwards.
  detail::CoroutineEntry* previous = detail::Current();
  detail::Current() = e;
  e->Leaf.resume();
  detail::Current() = previous;
  e->Running = false;
  if (e->Root.done()) {
    if (auto err = e->Root.promise().Error) detail::LogListenerException(err, "step list");
    Finish(id);
  } else if (e->Stopped) {
    Finish(id);
  } else if (e->Kind == WaitKind::None) {
    // Suspended on something that is not one of our waits: treat it as a frame wait.
    e->Kind = WaitKind::Frame;
    e->SuspendFrame = _engine.FrameCount();
  }
}

void CoroutineScheduler::Finish(uint64_t id) {
  auto it = _entries.find(id);
  if (it == _entries.end()) return;
  auto root = it->second->Root;
  // Erased before the frame is destroyed, so destructors of its locals that call back into the
  // scheduler no longer find this id.
  _entries.erase(it);
  if (root) root.destroy();
}

// A disabled owner counts as gone, so its step lists end rather than pause.
bool CoroutineScheduler::OwnerGone(const detail::CoroutineEntry& e) const {
  if (!e.HasOwner) return false;
  Component* c = e.Owner.Get();
  return !c || !c->IsActiveAndEnabled();
}

bool CoroutineScheduler::Due(const detail::CoroutineEntry& e) const {
  const int64_t frame = _engine.FrameCount();
  switch (e.Kind) {
    case WaitKind::Frame:
      return e.SuspendFrame < frame;
    case WaitKind::GameTime:
      // A wait of 1.5 set at time 10 gives Until 11.5, and the small margin lets a clock of
      // 11.49999995 pass. The frame test makes even a zero wait last until a later frame.
      return e.SuspendFrame < frame && _engine.GameTimePrecise() + 1e-7 >= e.Until;
    case WaitKind::RealTime:
      return e.SuspendFrame < frame && _engine.UnscaledTimePrecise() + 1e-7 >= e.Until;
    case WaitKind::Until:
      return e.SuspendFrame < frame && e.Condition && e.Condition();
    default:
      return false;
  }
}

// The passes below step through the entries by id rather than by iterator: a step list that
// resumes may start, stop or finish any other. Those started during the pass (ids from
// `end` on) wait for the next one.

void CoroutineScheduler::ResumeFrame() {
  const uint64_t end = _nextId;
  uint64_t id = 0;
  // upper_bound finds the next higher id even if the current entry was erased: after 3 finishes,
  // it moves on to 5 if 4 is gone.
  for (auto it = _entries.begin(); it != _entries.end() && it->first < end; it = _entries.upper_bound(id)) {
    id = it->first;
    auto& e = *it->second;
    if (e.Running) continue;
    // Checked before Due, so a condition that uses its owner is not called once the owner is gone.
    if (OwnerGone(e)) {
      Finish(id);
      continue;
    }
    bool due = false;
    try {
      due = Due(e);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "step list condition");
      Finish(id);
      continue;
    }
    if (due) Resume(id);
  }
}

void CoroutineScheduler::ResumeEndOfFrame() {
  _inEndOfFrame = true;
  const int64_t frame = _engine.FrameCount();
  const uint64_t end = _nextId;
  uint64_t id = 0;
  for (auto it = _entries.begin(); it != _entries.end() && it->first < end; it = _entries.upper_bound(id)) {
    id = it->first;
    const auto& e = *it->second;
    // One that waited for the end of the frame inside this pass already had its turn.
    if (e.Kind != WaitKind::EndOfFrame || (e.SuspendFrame >= frame && e.SuspendedInEndOfFrame) || e.Running)
      continue;
    if (OwnerGone(e)) {
      Finish(id);
      continue;
    }
    Resume(id);
  }
  _inEndOfFrame = false;
}

void CoroutineScheduler::Stop(uint64_t id) {
  auto it = _entries.find(id);
  if (it == _entries.end()) return;
  // A coroutine must be suspended to be destroyed, so a running one is only marked and Resume
  // finishes it.
  if (it->second->Running) {
    it->second->Stopped = true;  // ends when it next suspends
    return;
  }
  Finish(id);
}

void CoroutineScheduler::StopOwnedBy(const Component* owner) {
  const uint64_t end = _nextId;
  uint64_t id = 0;
  for (auto it = _entries.begin(); it != _entries.end() && it->first < end; it = _entries.upper_bound(id)) {
    id = it->first;
    const auto& e = *it->second;
    // Also stops lists whose owner no longer resolves, whichever component that was.
    if (e.HasOwner && (e.Owner.Get() == owner || !e.Owner.Get())) Stop(id);
  }
}

bool CoroutineScheduler::IsRunning(uint64_t id) const {
  auto it = _entries.find(id);
  // A list stopped while it is still executing reads as not running at once.
  return it != _entries.end() && !it->second->Stopped;
}

}  // namespace pb
