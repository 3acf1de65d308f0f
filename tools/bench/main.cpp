// Measures the game against SDL alone. Without a desktop:
//   xvfb-run -a -s '-noreset -screen 0 1280x1024x24' build/release/bin/bench

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Benchmarks.h"

namespace {

struct Timing {
  const char* name;
  void (*run)(benchmark::State&);
  int iterations;
  /// The most it should take, in floors.
  double bar;
};

constexpr Timing kTimings[] = {
    {"floor", bench::floor, 1'000, 1},
    {"frame_rest", bench::frameRest, 1'000, 1.5},
    {"frame_blast", bench::frameBlast, 1'000, 3},
    {"step", bench::step, 400'000, 0.02},
    {"level_start", bench::levelStart, 384, 3},
};

/// Ends the report that the library's flags ask for with each time as a multiple of the floor's:
/// under a table on standard output, and on standard error under a format that a program reads.
class FloorReporter : public benchmark::BenchmarkReporter {
 public:
  FloorReporter() : report_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override { return report_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    report_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    report_->Finalize();
    if (!times_.contains("floor")) return;
    std::FILE* out = dynamic_cast<benchmark::ConsoleReporter*>(report_.get()) ? stdout : stderr;
    std::fprintf(out, "\n");
    for (const Timing& timing : kTimings) {
      if (!times_.contains(timing.name)) continue;
      const double floors = times_[timing.name] / times_["floor"];
      std::fprintf(out, "%-12s %7.3f x floor   at most %-4g %s\n", timing.name, floors, timing.bar,
                   floors <= timing.bar ? "ok" : "MISSED");
    }
  }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> report_;
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // As a variable, because SDL forgets its hints between the benchmarks.
  SDL_setenv(SDL_HINT_RENDER_VSYNC, "0", 1);
  for (const Timing& timing : kTimings) {
    benchmark::RegisterBenchmark(timing.name, timing.run)
        ->Iterations(timing.iterations)
        ->UseManualTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("memory", bench::memory)->Iterations(1)->Unit(benchmark::kSecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  try {
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "error: %s\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
