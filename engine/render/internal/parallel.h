#pragma once

#include <functional>

namespace gb {

// Calls fn(i) for every i in [0, count) on a process-wide set of worker threads and the calling
// thread, and returns when every call has returned. Calls must not depend on their order. While
// another ParallelFor runs (another thread's, or from inside fn), the calls run here, in order.
void ParallelFor(int count, const std::function<void(int)>& fn);

// The most calls that run at once (the workers and the caller).
int ParallelWidth();

// Calls fn(from, to) for bands of the rows [y0, y1) that together cover them once, in parallel
// when the rows hold enough pixels (`rowPixels` each) to be worth it; else fn(y0, y1).
void ParallelRows(int y0, int y1, long rowPixels, const std::function<void(int, int)>& fn);

}  // namespace gb
