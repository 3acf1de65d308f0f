#pragma once

#include <chrono>

namespace bench {

template <class Work>
double secondsTakenBy(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Waits until the one open window has really drawn what it was given.
void finishFrame();

double residentMegabytes();
/// The most that this process has had so far.
double peakMegabytes();

}  // namespace bench
