#include "engine/render/internal/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace gb {

namespace {

constexpr unsigned kMaxWidth = 8;

// Batches are numbered; a worker claims index i of batch b by moving `next_` from (b, i) to
// (b, i + 1), so one that wakes after its batch ended claims nothing of the next.
class Workers {
 public:
  Workers() {
    unsigned width = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWidth);
    for (unsigned i = 1; i < width; ++i) {
      try {
        threads_.emplace_back([this] { Loop(); });
      } catch (const std::system_error&) {
        break;  // fewer threads: the caller does more
      }
    }
    for (std::thread& t : threads_) t.detach();
  }

  int width() const { return static_cast<int>(threads_.size()) + 1; }

  void For(int count, const std::function<void(int)>& fn) {
    std::unique_lock<std::mutex> one(submit_, std::try_to_lock);
    if (!one.owns_lock() || threads_.empty() || count < 2) {
      for (int i = 0; i < count; ++i) fn(i);
      return;
    }
    uint64_t batch;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      batch = ++batch_;
      fn_ = &fn;
      count_ = count;
      remaining_.store(count);
      next_.store(batch << 32);
    }
    wake_.notify_all();
    Work(batch, fn, count);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return remaining_.load() == 0; });
    fn_ = nullptr;
  }

 private:
  bool Claim(uint64_t batch, int count, int& index) {
    uint64_t v = next_.load();
    for (;;) {
      if ((v >> 32) != batch || static_cast<int>(v & 0xffffffffu) >= count) return false;
      if (next_.compare_exchange_weak(v, v + 1)) {
        index = static_cast<int>(v & 0xffffffffu);
        return true;
      }
    }
  }

  void Work(uint64_t batch, const std::function<void(int)>& fn, int count) {
    for (int i; Claim(batch, count, i);) {
      fn(i);
      if (remaining_.fetch_sub(1) == 1) {
        std::lock_guard<std::mutex> lock(mutex_);
        done_.notify_all();
      }
    }
  }

  void Loop() {
    uint64_t seen = 0;
    for (;;) {
      const std::function<void(int)>* fn;
      int count;
      uint64_t batch;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return batch_ != seen && fn_; });
        seen = batch = batch_;
        fn = fn_;
        count = count_;
      }
      Work(batch, *fn, count);
    }
  }

  std::mutex submit_;  // one batch at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  uint64_t batch_ = 0;
  const std::function<void(int)>* fn_ = nullptr;
  int count_ = 0;
  std::atomic<uint64_t> next_{0};
  std::atomic<int> remaining_{0};
  std::vector<std::thread> threads_;
};

Workers& Shared() {
  // Never destroyed: the workers wait on it until the process ends.
  static Workers* workers = new Workers;
  return *workers;
}

}  // namespace

void ParallelFor(int count, const std::function<void(int)>& fn) {
  Shared().For(count, fn);
}

int ParallelWidth() {
  return Shared().width();
}

void ParallelRows(int y0, int y1, long rowPixels, const std::function<void(int, int)>& fn) {
  constexpr long kMinPixels = 1 << 15;  // below this, waking the workers costs more than it saves
  constexpr int kMinBandRows = 16;
  long rows = y1 - y0;
  int bands = static_cast<int>(std::min<long>(4 * ParallelWidth(), rows / kMinBandRows));
  if (rows <= 0) return;
  if (bands < 2 || rowPixels <= 0 || rows * rowPixels < kMinPixels) return fn(y0, y1);
  ParallelFor(bands, [&](int b) {
    fn(y0 + static_cast<int>(rows * b / bands), y0 + static_cast<int>(rows * (b + 1) / bands));
  });
}

}  // namespace gb
