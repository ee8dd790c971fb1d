#pragma once
// A benchmark main that prints, after the run, each engine figure beside the baseline that
// does the same work without the engine, both from this run.
#include <span>

namespace bench {

/// Run names of a figure and of its baseline (same work per iteration).
struct BaselinePair {
  const char* figure;
  const char* baseline;
};

/// Runs the benchmarks the command line selects, then prints the ratio of each pair whose two
/// runs both ran (medians when repeated, else the one run; CPU time per iteration).
int RunWithRatios(int argc, char** argv, std::span<const BaselinePair> pairs);

}  // namespace bench
