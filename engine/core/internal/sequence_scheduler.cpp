#include "engine/core/internal/sequence_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/internal/engine.h"

namespace gb {

namespace {
// Frame times are floats: a wait of 0.3 s must not miss the frame that reaches 0.3 s by a hair.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

bool SequenceHandle::await_ready() const noexcept {
  auto* e = Engine::current();
  return id == 0 || !e || !e->sequences().IsRunning(id);
}

SequenceScheduler::~SequenceScheduler() {
  StopAll();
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
  return r && !r->stopRequested;
}

const std::string& SequenceScheduler::NameOf(uint64_t id) const {
  static const std::string none;
  return Get(id) ? names_[SlotOf(id)] : none;
}

Component* SequenceScheduler::OwnerOf(uint64_t id) const {
  const Record* r = Get(id);
  return r ? r->owner : nullptr;
}

uint64_t SequenceScheduler::Allocate(Component* owner, Sequence::Handle h, std::string name) {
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
  r.running = false;
  r.stopRequested = false;
  r.waiter = 0;
  if (r.generation == 0) r.generation = 1;
  ++live_;
  return (static_cast<uint64_t>(r.generation) << 32) | slot;
}

void SequenceScheduler::Free(uint64_t id) {
  Record* r = Get(id);
  if (!r) return;
  if (r->handle) r->handle.destroy();
  r->handle = {};
  if (r->owner && r->owner->alive()) {
    auto& list = r->owner->sequences_;
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) {
      *it = list.back();
      list.pop_back();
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
  if (const Record* w = Get(waiter); w && !w->running && !w->stopRequested)
    frameQueue_.push_back({waiter, 0, 0});
}

uint64_t SequenceScheduler::Start(Component* owner, Sequence sequence, std::string name,
                                  const Clock& clock) {
  Sequence::Handle h = sequence.Release();
  if (!h) return 0;
  uint64_t id = Allocate(owner, h, std::move(name));
  owner->sequences_.push_back(id);
  Resume(id, clock);
  return IsRunning(id) ? id : 0;
}

void SequenceScheduler::Stop(uint64_t id) {
  Record* r = Get(id);
  if (!r) return;
  if (r->running) {
    r->stopRequested = true;  // destroyed once it has suspended
    return;
  }
  Free(id);
}

void SequenceScheduler::StopAll() {
  for (uint32_t slot = 0; slot < records_.size(); ++slot) {
    Record& r = records_[slot];
    if (!r.inUse || r.running) continue;
    Free((static_cast<uint64_t>(r.generation) << 32) | slot);
  }
  frameQueue_.clear();
  gameTimeQueue_.clear();
  realTimeQueue_.clear();
  endOfFrameQueue_.clear();
  physicsQueue_.clear();
}

void SequenceScheduler::Resume(uint64_t id, const Clock& clock) {
  Resume(id, Get(id), clock);
}

void SequenceScheduler::Resume(uint64_t id, Record* r, const Clock& clock) {
  while (id != 0) {
    if (!r) return;
    if (r->stopRequested) {
      Free(id);
      return;
    }
    Sequence::Handle h = r->handle;
    r->running = true;
    h.promise().wait.kind = WaitKind::None;  // each wait writes all that its kind reads
    h.resume();
    // Records may have moved while it ran; a running one is never freed.
    r = &records_[SlotOf(id)];
    r->running = false;
    if (r->stopRequested) {
      Free(id);
      return;
    }
    if (!h.done()) {
      const SequenceWait& w = h.promise().wait;
      if (w.kind == WaitKind::Child) {
        Record* child = Get(w.child);
        if (child && !child->stopRequested && w.child != id) {
          child->waiter = id;
          return;
        }
        continue;  // the child already finished: go straight on
      }
      File(id, w, clock);
      return;
    }
    uint64_t waiter = std::exchange(r->waiter, 0);  // resumed right here
    if (h.promise().error && errorSink_) {
      std::string what = "unknown error";
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      errorSink_(errorCtx_, r->owner, names_[SlotOf(id)], what);
    }
    Free(id);
    id = waiter;  // resume the parent through the loop, not by nesting
    r = Get(id);
  }
}

void SequenceScheduler::File(uint64_t id, const SequenceWait& w, const Clock& clock) {
  switch (w.kind) {
    case WaitKind::GameTime:
      gameTimeQueue_.push_back({id, clock.gameTime + w.seconds, clock.frame});
      break;
    case WaitKind::RealTime:
      realTimeQueue_.push_back({id, clock.realTime + w.seconds, clock.frame});
      break;
    case WaitKind::EndOfFrame:
      endOfFrameQueue_.push_back({id, 0, clock.frame});
      break;
    case WaitKind::PhysicsStep:
      physicsQueue_.push_back({id, 0, clock.frame});
      break;
    case WaitKind::Until:
    case WaitKind::While:
    case WaitKind::NextFrame:
    default:
      frameQueue_.push_back({id, 0, clock.frame});
      break;
  }
}

// Flattened: every resume of every sequence passes here, and the calls cost as much as the rest.
template <int kind>
[[gnu::flatten]] void SequenceScheduler::Drain(std::vector<Waiting>& queue, const Clock& clock) {
  // kind: 0 = frame/predicate, 1 = game time, 2 = real time, 3 = no condition.
  scratch_.clear();
  scratch_.swap(queue);
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    const Waiting w = scratch_[i];
    if (kind != 3 && clock.frame <= w.frame) {
      queue.push_back(w);
      continue;
    }
    // Timed waits are decided from the entry alone, without touching the sequence.
    if ((kind == 1 && clock.gameTime + kTimeEpsilon < w.due) ||
        (kind == 2 && clock.realTime + kTimeEpsilon < w.due)) {
      queue.push_back(w);
      continue;
    }
    Record* r = Get(w.id);
    if (!r) continue;
    if (r->stopRequested) {
      if (!r->running) Free(w.id);
      continue;
    }
    if (kind == 0) {
      const SequenceWait& sw = r->handle.promise().wait;
      bool due = true;
      if (sw.kind == WaitKind::Until)
        due = sw.invoke(sw.predicate, sw.context);
      else if (sw.kind == WaitKind::While)
        due = !sw.invoke(sw.predicate, sw.context);
      if (!due) {
        queue.push_back(w);
        continue;
      }
    }
    // Entries that a resumed sequence files land in `queue`, for the next round. A predicate
    // may have started sequences, moving the records.
    Resume(w.id, kind == 0 ? Get(w.id) : r, clock);
  }
  scratch_.clear();
}

void SequenceScheduler::ResumeFrameWaits(const Clock& clock) {
  Drain<0>(frameQueue_, clock);
  Drain<1>(gameTimeQueue_, clock);
  Drain<2>(realTimeQueue_, clock);
}

void SequenceScheduler::ResumeEndOfFrame(const Clock& clock) {
  Drain<3>(endOfFrameQueue_, clock);
}

void SequenceScheduler::ResumePhysicsStep(const Clock& clock) {
  Drain<3>(physicsQueue_, clock);
}

}  // namespace gb
