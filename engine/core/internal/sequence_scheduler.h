#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/sequence.h"

namespace gb {

class Component;

// Runs the timed step sequences of all components: files each suspended sequence by what it
// waits for and resumes it at the right point of the frame.
class SequenceScheduler {
 public:
  SequenceScheduler() = default;
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;
  ~SequenceScheduler();

  struct Clock {
    double gameTime;
    double realTime;
    uint64_t frame;
  };
  using ErrorSink = void (*)(void* ctx, Component* owner, const std::string& name,
                             const std::string& what);

  void SetErrorSink(ErrorSink sink, void* ctx) {
    errorSink_ = sink;
    errorCtx_ = ctx;
  }
  // Starts and runs the first segment at once. Returns 0 when it finished in that segment.
  uint64_t Start(Component* owner, Sequence sequence, std::string name, const Clock& clock);
  void Stop(uint64_t id);
  bool IsRunning(uint64_t id) const;
  std::size_t runningCount() const { return live_; }

  // Frame points.
  void ResumeFrameWaits(const Clock& clock);  // after Update: next-frame, time, predicates
  void ResumeEndOfFrame(const Clock& clock);
  void ResumePhysicsStep(const Clock& clock);
  // Stops every sequence (app quit).
  void StopAll();

  const std::string& NameOf(uint64_t id) const;
  Component* OwnerOf(uint64_t id) const;

 private:
  using Handle = Sequence::Handle;
  // What a sequence is known by between its resumes; a resume reads only the frame and its
  // list entry.
  struct Record {
    Handle handle;
    Component* owner = nullptr;
    uint64_t waiter = 0;     // a parent waiting for this one to finish
    uint32_t ownerSlot = 0;  // in owner->sequences_
    uint32_t generation = 0;
    bool inUse = false;
  };
  // A suspended sequence in the list of its frame point. `due`: the time of a timed wait; in the
  // frame list, kWake marks a parent woken by its child's stop (due even in the frame it was
  // filed). An empty handle is a hole.
  struct Entry {
    Handle handle;
    double due;
  };
  // Entries stay where they are while they wait: a resumed sequence that waits again on the same
  // list takes its old place, and what a resume files into the list being drained is put in at
  // that place. That keeps the order of a walk that would move every waiting entry to the back.
  struct List {
    std::vector<Entry> entries;
    std::size_t holes = 0;
    // Entries from markStart on were filed in markFrame (not due in that frame).
    uint64_t markFrame = UINT64_MAX;
    std::size_t markStart = 0;
  };
  enum ListId : uint8_t {
    kFrameList,
    kGameTimeList,
    kRealTimeList,
    kEndOfFrameList,
    kPhysicsList,
    kListCount
  };
  static constexpr uint8_t kNotFiled = 0;  // promise.queue: list id + 1, or:
  static constexpr uint8_t kInGroup = kListCount + 1;
  static constexpr double kWake = -1;

  static uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id & 0xffffffffu); }
  static uint32_t GenOf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }
  static ListId ListFor(WaitKind kind);
  uint64_t IdOf(uint32_t slot) const {
    return (static_cast<uint64_t>(records_[slot].generation) << 32) | slot;
  }
  Record* Get(uint64_t id);
  const Record* Get(uint64_t id) const;
  Entry* FiledEntry(Handle h);  // its entry, when it is filed in a list
  bool Suspended(Handle h);
  uint64_t Allocate(Component* owner, Handle h, std::string name);
  // Resumes, then files the sequence by its new wait (or finishes it); a finished child's parent
  // goes on in the same loop.
  void Resume(Handle h, const Clock& clock);
  // After a resume: files or finishes it. Returns the sequence to resume next, if any.
  Handle AfterResume(Handle h, const Clock& clock);
  void File(Handle h, const Clock& clock);
  // clock: null for a wake, which is due at the next frame point even in this frame.
  void Put(ListId list, Handle h, double due, const Clock* clock);
  void Free(uint64_t id);
  void Compact(List& list);
  // What the entry at `i` of the list being drained filed in it goes in at `i`.
  // Returns how many entries it put in before i + 1.
  std::size_t PlaceGroup(List& list, std::size_t i);
  // The same in a walk of the list: moves the walk's end and limit, returns the walked entry.
  Entry* AfterTurn(List& list, Entry* at, Entry*& end, std::size_t& limit);
  template <int kList>
  void Drain(const Clock& clock);

  std::vector<Record> records_;
  std::vector<std::string> names_;  // by slot
  std::vector<uint32_t> free_;
  std::size_t live_ = 0;
  List lists_[kListCount];
  List* draining_ = nullptr;
  // Running sequences asked to stop, and entries waiting in group_: while there are any, a
  // resume takes the general way.
  std::size_t detours_ = 0;
  std::vector<Entry> group_;  // filed in the list being drained during one entry's turn
  ErrorSink errorSink_ = nullptr;
  void* errorCtx_ = nullptr;
};

}  // namespace gb
