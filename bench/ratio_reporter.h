#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace gb {

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                          benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  // Prints "a / b = r" and the limit, when both ran.
  void PrintRatio(const char* a, const char* b, const char* limit) {
    double x = nanoseconds[a], y = nanoseconds[b];
    if (x > 0 && y > 0) std::printf("%s / %s = %.3f%s\n", a, b, x / y, limit);
  }
};

}  // namespace gb
