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
  // Kept small: every resume of every sequence reads one (the names live beside them).
  struct Record {
    Sequence::Handle handle;
    Component* owner = nullptr;
    uint64_t waiter = 0;  // a parent waiting for this one to finish
    uint32_t generation = 0;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
  };
  struct Waiting {
    uint64_t id;
    double due;
    uint64_t frame;
  };
  static uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id & 0xffffffffu); }
  static uint32_t GenOf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }
  Record* Get(uint64_t id);
  const Record* Get(uint64_t id) const;
  uint64_t Allocate(Component* owner, Sequence::Handle h, std::string name);
  // Resumes, then files the sequence by its new wait (or finishes it). Iterative for parents.
  void Resume(uint64_t id, const Clock& clock);
  void Resume(uint64_t id, Record* record, const Clock& clock);  // record: Get(id)
  void File(uint64_t id, const SequenceWait& wait, const Clock& clock);
  void Finish(uint64_t id, const Clock& clock);
  void Free(uint64_t id);
  template <int kind>
  void Drain(std::vector<Waiting>& queue, const Clock& clock);

  std::vector<Record> records_;
  std::vector<std::string> names_;  // by slot
  std::vector<uint32_t> free_;
  std::size_t live_ = 0;
  std::vector<Waiting> frameQueue_;     // next-frame and predicate waits
  std::vector<Waiting> gameTimeQueue_;  // due = game time
  std::vector<Waiting> realTimeQueue_;  // due = real time
  std::vector<Waiting> endOfFrameQueue_;
  std::vector<Waiting> physicsQueue_;
  std::vector<Waiting> scratch_;
  std::vector<uint64_t> resumeStack_;
  ErrorSink errorSink_ = nullptr;
  void* errorCtx_ = nullptr;
};

}  // namespace gb
