#include "engine/core/internal/sequence_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/internal/engine.h"

namespace gb {

namespace {
// Frame times are floats: a wait of 0.3 s must not miss the frame that reaches 0.3 s by a hair.
constexpr double kTimeEpsilon = 1e-5;
// Lists are compacted once holes are the larger part and not only a few.
constexpr std::size_t kFewHoles = 32;
constexpr std::size_t kAhead = 8;
}  // namespace

bool SequenceHandle::await_ready() const noexcept {
  auto* e = Engine::current();
  return id == 0 || !e || !e->sequences().IsRunning(id);
}

SequenceScheduler::~SequenceScheduler() {
  StopAll();
}

SequenceScheduler::ListId SequenceScheduler::ListFor(WaitKind kind) {
  switch (kind) {
    case WaitKind::GameTime:
      return kGameTimeList;
    case WaitKind::RealTime:
      return kRealTimeList;
    case WaitKind::EndOfFrame:
      return kEndOfFrameList;
    case WaitKind::PhysicsStep:
      return kPhysicsList;
    default:
      return kFrameList;  // next frame, predicates, and any other awaitable
  }
}

SequenceScheduler::Record* SequenceScheduler::Get(uint64_t id) {
  uint32_t slot = SlotOf(id);
  if (id == 0 || slot >= records_.size()) return nullptr;
  Record& r = records_[slot];
  return r.inUse && r.generation == GenOf(id) ? &r : nullptr;
}

const SequenceScheduler::Record* SequenceScheduler::Get(uint64_t id) const {
  return const_cast<SequenceScheduler*>(this)->Get(id);
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
  const Record* r = Get(id);
  return r && !r->handle.promise().stopRequested;
}

SequenceScheduler::Entry* SequenceScheduler::FiledEntry(Handle h) {
  const Sequence::promise_type& p = h.promise();
  if (p.queue == kNotFiled) return nullptr;
  std::vector<Entry>& entries = p.queue == kInGroup ? group_ : lists_[p.queue - 1].entries;
  return p.index < entries.size() && entries[p.index].handle == h ? &entries[p.index] : nullptr;
}

// Not on the stack: filed in a list, or waiting for a child. A sequence taken from its list to
// be resumed no longer holds its entry.
bool SequenceScheduler::Suspended(Handle h) {
  return h.promise().kind == WaitKind::Child || FiledEntry(h);
}

const std::string& SequenceScheduler::NameOf(uint64_t id) const {
  static const std::string none;
  return Get(id) ? names_[SlotOf(id)] : none;
}

Component* SequenceScheduler::OwnerOf(uint64_t id) const {
  const Record* r = Get(id);
  return r ? r->owner : nullptr;
}

uint64_t SequenceScheduler::Allocate(Component* owner, Handle h, std::string name) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
    names_.emplace_back();
  }
  Record& r = records_[slot];
  r.handle = h;
  r.owner = owner;
  names_[slot] = std::move(name);
  r.inUse = true;
  r.waiter = 0;
  if (r.generation == 0) r.generation = 1;
  h.promise().record = slot;
  ++live_;
  return IdOf(slot);
}

void SequenceScheduler::Free(uint64_t id) {
  Record* r = Get(id);
  if (!r) return;
  Handle h = r->handle;
  if (h.promise().stopRequested) --detours_;
  if (Entry* entry = FiledEntry(h)) {
    entry->handle = {};
    if (uint8_t queue = h.promise().queue; queue != kInGroup) ++lists_[queue - 1].holes;
  }
  h.destroy();
  r->handle = {};
  if (r->owner && r->owner->alive()) {
    auto& list = r->owner->sequences_;
    std::size_t at = r->ownerSlot;
    if (at >= list.size() || list[at] != id)
      at = static_cast<std::size_t>(std::find(list.begin(), list.end(), id) - list.begin());
    if (at < list.size()) {
      list[at] = list.back();
      list.pop_back();
      if (Record* moved = at < list.size() ? Get(list[at]) : nullptr)
        moved->ownerSlot = static_cast<uint32_t>(at);
    }
  }
  uint64_t waiter = r->waiter;
  r->owner = nullptr;
  names_[SlotOf(id)].clear();
  r->inUse = false;
  r->waiter = 0;
  if (++r->generation == 0) r->generation = 1;
  free_.push_back(SlotOf(id));
  --live_;
  // Stopped rather than finished: a parent waiting for it goes on at the next frame point.
  if (Record* w = Get(waiter); w && !w->handle.promise().stopRequested && Suspended(w->handle))
    Put(kFrameList, w->handle, kWake, nullptr);
}

uint64_t SequenceScheduler::Start(Component* owner, Sequence sequence, std::string name,
                                  const Clock& clock) {
  Handle h = sequence.Release();
  if (!h) return 0;
  uint64_t id = Allocate(owner, h, std::move(name));
  records_[SlotOf(id)].ownerSlot = static_cast<uint32_t>(owner->sequences_.size());
  owner->sequences_.push_back(id);
  Resume(h, clock);
  return IsRunning(id) ? id : 0;
}

void SequenceScheduler::Stop(uint64_t id) {
  Record* r = Get(id);
  if (!r) return;
  if (!Suspended(r->handle)) {
    Sequence::promise_type& p = r->handle.promise();
    if (!p.stopRequested) ++detours_;
    p.stopRequested = true;  // destroyed once it has suspended
    return;
  }
  Free(id);
}

void SequenceScheduler::StopAll() {
  for (uint32_t slot = 0; slot < records_.size(); ++slot) {
    Record& r = records_[slot];
    if (!r.inUse || !Suspended(r.handle)) continue;
    Free(IdOf(slot));
  }
  for (List& list : lists_) {
    if (&list == draining_) continue;  // its walk goes on over the holes
    list.entries.clear();
    list.holes = 0;
    list.markFrame = UINT64_MAX;
  }
}

void SequenceScheduler::Resume(Handle h, const Clock& clock) {
  while (h) {
    Sequence::promise_type& p = h.promise();
    if (p.stopRequested) {
      Free(IdOf(p.record));
      return;
    }
    p.kind = WaitKind::None;  // running
    detail::suspension.kind = WaitKind::None;
    h.resume();
    h = AfterResume(h, clock);
  }
}

SequenceScheduler::Handle SequenceScheduler::AfterResume(Handle h, const Clock& clock) {
  const detail::Suspension s = std::exchange(detail::suspension, {});
  Sequence::promise_type& p = h.promise();
  uint64_t id = IdOf(p.record);
  if (p.stopRequested) {
    Free(id);
    return {};
  }
  if (!h.done()) {
    p.kind = s.kind;
    p.seconds = s.seconds;
    p.awaiter = s.awaiter;
    if (p.kind == WaitKind::Child) {
      uint64_t child = static_cast<const SequenceHandle*>(p.awaiter)->id;
      Record* c = Get(child);
      if (c && !c->handle.promise().stopRequested && child != id) {
        c->waiter = id;
        return {};
      }
      p.kind = WaitKind::None;
      return h;  // the child already finished: go straight on
    }
    File(h, clock);
    return {};
  }
  Record& r = records_[p.record];
  uint64_t waiter = std::exchange(r.waiter, 0);  // resumed right here
  if (p.error && errorSink_) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    errorSink_(errorCtx_, r.owner, names_[p.record], what);
  }
  Free(id);
  const Record* w = Get(waiter);  // the parent goes on in the caller's loop, not by nesting
  return w ? w->handle : Handle{};
}

void SequenceScheduler::File(Handle h, const Clock& clock) {
  const Sequence::promise_type& p = h.promise();
  ListId list = ListFor(p.kind);
  double due = 0;
  if (list == kGameTimeList) due = clock.gameTime + p.seconds;
  if (list == kRealTimeList) due = clock.realTime + p.seconds;
  Put(list, h, due, &clock);
}

void SequenceScheduler::Put(ListId id, Handle h, double due, const Clock* clock) {
  Sequence::promise_type& p = h.promise();
  List& list = lists_[id];
  if (&list == draining_) {
    p.queue = kInGroup;
    p.index = static_cast<uint32_t>(group_.size());
    group_.push_back({h, due});
    ++detours_;
    return;
  }
  if (list.holes > kFewHoles && list.holes * 2 > list.entries.size()) Compact(list);
  // A wake is due at the next frame point even in this frame, so it leaves the mark alone.
  if (clock && list.markFrame != clock->frame) {
    list.markFrame = clock->frame;
    list.markStart = list.entries.size();
  }
  p.queue = static_cast<uint8_t>(id + 1);
  p.index = static_cast<uint32_t>(list.entries.size());
  list.entries.push_back({h, due});
}

void SequenceScheduler::Compact(List& list) {
  std::size_t w = 0;
  std::size_t markStart = list.markStart;
  for (std::size_t r = 0; r < list.entries.size(); ++r) {
    if (r == list.markStart) markStart = w;
    if (!list.entries[r].handle) continue;
    if (w != r) {
      list.entries[w] = list.entries[r];
      list.entries[w].handle.promise().index = static_cast<uint32_t>(w);
    }
    ++w;
  }
  if (list.markStart >= list.entries.size()) markStart = w;
  list.entries.resize(w);
  list.markStart = markStart;
  list.holes = 0;
}

std::size_t SequenceScheduler::PlaceGroup(List& list, std::size_t i) {
  // What was filed during this entry's turn goes before what stays at i (a kept entry).
  detours_ -= group_.size();
  std::size_t k = 0;
  for (const Entry& e : group_)
    if (e.handle) group_[k++] = e;
  group_.resize(k);
  if (k == 0) return 0;
  bool vacant = !list.entries[i].handle;
  std::size_t inserted = vacant ? k - 1 : k;
  if (vacant) --list.holes;
  auto at = list.entries.begin() + static_cast<std::ptrdiff_t>(i);
  if (inserted) at = list.entries.insert(at, inserted, Entry{});
  std::copy(group_.begin(), group_.end(), at);
  group_.clear();
  const auto listId = static_cast<uint8_t>(&list - lists_ + 1);
  std::size_t moved = inserted ? list.entries.size() : i + k;
  for (std::size_t j = i; j < moved; ++j) {
    if (!list.entries[j].handle) continue;
    Sequence::promise_type& p = list.entries[j].handle.promise();
    p.queue = listId;
    p.index = static_cast<uint32_t>(j);
  }
  if (list.markStart > i) list.markStart += inserted;
  return inserted;
}

SequenceScheduler::Entry* SequenceScheduler::AfterTurn(List& list, Entry* at, Entry*& end,
                                                       std::size_t& limit) {
  auto i = static_cast<std::size_t>(at - list.entries.data());
  auto count = static_cast<std::size_t>(end - list.entries.data());
  std::size_t inserted = PlaceGroup(list, i);
  if (limit > i) limit += inserted;
  end = list.entries.data() + count + inserted;
  return list.entries.data() + i + inserted;
}

// Every resume of every sequence passes here: an entry that is due is taken, resumed and, when it
// waits again on this list, put back in its place; anything else goes the general way. The walk
// keeps what it reads in locals: the resume is an opaque call.
template <int kList>
void SequenceScheduler::Drain(const Clock& clock) {
  List& list = lists_[kList];
  if (list.entries.empty()) return;
  constexpr bool kTimed = kList == kGameTimeList || kList == kRealTimeList;
  constexpr bool kByFrame = kList == kFrameList || kTimed;
  const double now = kList == kGameTimeList ? clock.gameTime : clock.realTime;
  const double dueBy = now + kTimeEpsilon;
  // Entries filed in this frame (from the mark on) are not due before the next one.
  std::size_t limit =
      kByFrame && list.markFrame == clock.frame ? list.markStart : list.entries.size();
  // The frame list's wakes are due at once.
  std::size_t count = kList == kFrameList ? list.entries.size() : limit;
  Entry* e = list.entries.data();
  Entry* end = e + count;
  draining_ = &list;
  for (; e != end; ++e) {
    Handle h = e->handle;
    if (!h) continue;
    if constexpr (kTimed)
      if (dueBy < e->due) continue;
    if constexpr (kList == kFrameList) {
      if (static_cast<std::size_t>(e - list.entries.data()) >= limit && e->due != kWake) continue;
      Sequence::promise_type& p = h.promise();
      if (p.kind == WaitKind::Until || p.kind == WaitKind::While) {
        // The predicate may start and stop sequences, this one too.
        bool holds = p.kind == WaitKind::Until ? static_cast<const WaitUntil*>(p.awaiter)->Holds()
                                               : !static_cast<const WaitWhile*>(p.awaiter)->Holds();
        if (e->handle != h || !holds) {
          if (!group_.empty()) e = AfterTurn(list, e, end, limit);
          continue;
        }
      }
    }
    e->handle = {};  // taken: running
    if (kList != kFrameList || h.promise().kind != WaitKind::Child) {
      detail::suspension.kind = WaitKind::None;
      h.resume();
      const WaitKind kind = detail::suspension.kind;
      bool again;
      if constexpr (kList == kFrameList)
        again = kind == WaitKind::NextFrame || kind == WaitKind::Until || kind == WaitKind::While;
      else if constexpr (kList == kGameTimeList)
        again = kind == WaitKind::GameTime;
      else if constexpr (kList == kRealTimeList)
        again = kind == WaitKind::RealTime;
      else if constexpr (kList == kEndOfFrameList)
        again = kind == WaitKind::EndOfFrame;
      else
        again = kind == WaitKind::PhysicsStep;
      if (again && detours_ == 0) [[likely]] {
        double due = 0;
        if constexpr (kTimed) due = now + detail::suspension.seconds;
        if constexpr (kList == kFrameList) {
          h.promise().kind = kind;
          h.promise().awaiter = detail::suspension.awaiter;
        }
        *e = {h, due};
        continue;
      }
      if (Handle next = AfterResume(h, clock)) Resume(next, clock);
    } else {
      Resume(h, clock);  // a parent woken by its child's stop
    }
    if (!e->handle) ++list.holes;
    if (!group_.empty()) e = AfterTurn(list, e, end, limit);
  }
  draining_ = nullptr;
  if (list.holes > kFewHoles && list.holes * 2 > list.entries.size()) Compact(list);
}

void SequenceScheduler::ResumeFrameWaits(const Clock& clock) {
  Drain<kFrameList>(clock);
  Drain<kGameTimeList>(clock);
  Drain<kRealTimeList>(clock);
}

void SequenceScheduler::ResumeEndOfFrame(const Clock& clock) {
  Drain<kEndOfFrameList>(clock);
}

void SequenceScheduler::ResumePhysicsStep(const Clock& clock) {
  Drain<kPhysicsList>(clock);
}

}  // namespace gb
