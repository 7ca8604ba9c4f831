#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace gb {

// How a suspended sequence waits. Written by the awaitables, read by the scheduler.
enum class WaitKind : uint8_t {
  None,         // running, finished or not started
  NextFrame,    // resumes after Update of the next frame
  GameTime,     // seconds of scaled time
  RealTime,     // seconds of unscaled time
  EndOfFrame,   // after LateUpdate of this frame
  PhysicsStep,  // after the next physics step
  Until,        // polled once per frame until the predicate holds
  While,        // polled once per frame while the predicate holds
  Child,        // until another sequence has finished
};

// A timed step sequence: a coroutine owned by a component's object. Write the body with
// `co_await WaitForSeconds{1.2f};` and friends; start it with Component::StartCoroutine.
// Rules (g++ 12): parameters by value, never a capturing lambda as the coroutine, awaitables
// are the small trivially destructible values below.
class Sequence {
 public:
  // The scheduler's bookkeeping of a suspended sequence.
  struct promise_type {
    const void* awaiter = nullptr;  // the wait's own values (predicate, child), in the frame
    std::exception_ptr error;
    float seconds = 0;   // a timed wait's length
    uint32_t index = 0;  // where it is filed
    uint32_t record = 0;
    WaitKind kind = WaitKind::None;  // the wait it is filed with
    uint8_t queue = 0;               // which list it is filed in
    bool stopRequested = false;      // stopped while running: destroyed once it suspends
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// What the running sequence has just suspended on. The awaitables write it and the scheduler reads
// it right after the resume, from this fixed place rather than through the frame.
struct Suspension {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  const void* awaiter = nullptr;
};
inline constinit Suspension suspension{};

template <WaitKind K>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle) const noexcept { suspension.kind = K; }
  void await_resume() const noexcept {}
};
template <WaitKind K>
struct TimedWait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle) const noexcept {
    suspension.kind = K;
    suspension.seconds = seconds;
  }
  void await_resume() const noexcept {}
};
template <WaitKind K>
struct PredicateWait {
  bool (*invoke)(void (*)(), const void*);
  void (*predicate)();
  const void* context;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle) const noexcept {
    suspension.kind = K;
    suspension.awaiter = this;
  }
  bool Holds() const { return invoke(predicate, context); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time (stopped while the time scale is 0).
using WaitForSeconds = detail::TimedWait<WaitKind::GameTime>;
// Seconds of real time (goes on while the time scale is 0).
using WaitForSecondsRealtime = detail::TimedWait<WaitKind::RealTime>;
using NextFrame = detail::SimpleWait<WaitKind::NextFrame>;
using WaitForEndOfFrame = detail::SimpleWait<WaitKind::EndOfFrame>;
using WaitForFixedUpdate = detail::SimpleWait<WaitKind::PhysicsStep>;
using WaitUntil = detail::PredicateWait<WaitKind::Until>;
using WaitWhile = detail::PredicateWait<WaitKind::While>;

// `co_await Until(this, +[](const Self* s) { return s->ready; });` — captureless predicates only.
// The context is read every frame: pass the sequence's own component (it dies with the sequence).
namespace detail {
template <class T>
bool CallPredicate(void (*fn)(), const void* ctx) {
  return reinterpret_cast<bool (*)(const T*)>(fn)(static_cast<const T*>(ctx));
}
}  // namespace detail
template <class T>
WaitUntil Until(const T* context, bool (*predicate)(const T*)) {
  return WaitUntil{&detail::CallPredicate<T>, reinterpret_cast<void (*)()>(predicate), context};
}
template <class T>
WaitWhile While(const T* context, bool (*predicate)(const T*)) {
  return WaitWhile{&detail::CallPredicate<T>, reinterpret_cast<void (*)()>(predicate), context};
}

// Names a running sequence. `co_await handle;` waits until it has finished.
struct SequenceHandle {
  uint64_t id = 0;
  bool valid() const { return id != 0; }
  bool await_ready() const noexcept;
  void await_suspend(Sequence::Handle) const noexcept {
    detail::suspension.kind = WaitKind::Child;
    detail::suspension.awaiter = this;
  }
  void await_resume() const noexcept {}
};

}  // namespace gb
