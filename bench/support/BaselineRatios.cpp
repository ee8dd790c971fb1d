/*
 * Runs the selected benchmarks through a console reporter that also keeps CPU times in nanoseconds
 * by run name, then prints figure over baseline for each pair. The reporter fills its map while
 * the benchmarks run, so the ratios can be worked out only afterwards.
 */
#include "bench/support/BaselineRatios.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {
namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that saved output reads clean.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // A per-item time counter is an inverted rate already in its unit: printed as a plain number.
    std::vector<Run> shown = runs;
    for (Run& r : shown)
      for (auto& [name, c] : r.counters)
        if ((c.flags & benchmark::Counter::kIsRate) && (c.flags & benchmark::Counter::kInvert))
          c.flags = benchmark::Counter::kDefaults;
    // Only the printed copy has its flags altered; the times below come from the original runs.
    ConsoleReporter::ReportRuns(shown);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      // With five repetitions the single runs are passed over and their median is stored under the
      // same run name. The stored time is per iteration: 2.5 us is divided by 1e6 and multiplied
      // by 1e9, giving 2500.
      const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
      if (median || single)
        nanoseconds_[r.run_name.str()] = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
    }
  }
  const std::map<std::string, double>& nanoseconds() const { return nanoseconds_; }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int RunWithRatios(int argc, char** argv, std::span<const BaselinePair> pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& ns = reporter.nanoseconds();
  bool header = false;
  for (const BaselinePair& p : pairs) {
    auto f = ns.find(p.figure), b = ns.find(p.baseline);
    // A pair is skipped when a filter left out either run, and a zero baseline never becomes a
    // divisor. Names must match the whole run name, arguments included. 300 ns against 200 ns
    // prints 1.50x.
    if (f == ns.end() || b == ns.end() || b->second <= 0) continue;
    if (!header) std::printf("\nratio to baseline (CPU time per iteration, %s):\n", "medians when repeated");
    header = true;
    std::printf("  %-28s %12.1f ns  %-32s %12.1f ns  %6.2fx\n", p.figure, f->second, p.baseline, b->second,
                f->second / b->second);
  }
  return 0;
}

}  // namespace bench
