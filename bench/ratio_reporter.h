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

// Initialises the benchmarks with the sizes taking turns (so that a change in the machine's load
// falls on all alike; a flag given on the command line wins) and runs them into `reporter`.
inline void RunInterleaved(int argc, char** argv, RatioReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

// The main of a benchmark registered at two sizes with seven repetitions: runs them interleaved
// and prints the ratio of the larger size's median to the smaller's, against `limit`.
inline int RunSizeRatioMain(int argc, char** argv, const std::string& name, int small, int large,
                            const char* limit) {
  RatioReporter reporter;
  RunInterleaved(argc, argv, reporter);
  auto median = [&](int size) {
    return name + "/" + std::to_string(size) + "/repeats:7_median";
  };
  reporter.PrintRatio(median(large).c_str(), median(small).c_str(), limit);
  benchmark::Shutdown();
  return 0;
}

}  // namespace gb
