/*
 * Checks that ParallelFor makes each call exactly once and has finished them by its return, also
 * when calls are nested or come from several threads.
 */
#include "engine/render/internal/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace gb {
namespace {

std::vector<int> CallsPerIndex(int count) {
  std::vector<std::atomic<int>> calls(static_cast<std::size_t>(count));
  // One counter per index shows a skipped index as 0 and a repeated one as 2, where a single total
  // could hide both.
  ParallelFor(count, [&](int i) { calls[static_cast<std::size_t>(i)].fetch_add(1); });
  std::vector<int> out;
  for (auto& c : calls) out.push_back(c.load());
  return out;
}

TEST(ParallelForTest, EveryIndexIsCalledOnceBeforeItReturns) {
  EXPECT_GE(ParallelWidth(), 1);
  for (int count : {0, 1, 2, 7, 1000}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(CallsPerIndex(count), std::vector<int>(static_cast<std::size_t>(count), 1));
  }
}

TEST(ParallelForTest, CallsFromInsideAndFromOtherThreadsAllRun) {
  // Inside: each outer call runs a whole inner loop.
  std::atomic<int> inner{0};
  ParallelFor(16, [&](int) { ParallelFor(10, [&](int) { inner.fetch_add(1); }); });
  EXPECT_EQ(inner.load(), 160);
  // Four threads at once, each many times.
  std::vector<std::vector<int>> seen(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        std::vector<int> calls = CallsPerIndex(37);
        // Each thread writes only its own slot, and only on a mismatch, so no lock is needed and
        // an empty slot means all 50 rounds were right.
        if (calls != std::vector<int>(37, 1)) seen[static_cast<std::size_t>(t)] = calls;
      }
    });
  for (std::thread& th : threads) th.join();
  for (const auto& s : seen) EXPECT_TRUE(s.empty());
}

}  // namespace
}  // namespace gb
