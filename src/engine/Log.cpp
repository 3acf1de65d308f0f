/*
 * Formats log lines and hands them to one sink at a time. The threshold is checked first and
 * without the lock, so dropped lines cost little; the mutex keeps lines from several threads
 * apart.
 */
#include "engine/Log.h"

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Counts the closing zero, so longer lines are cut to 1023 characters.
constexpr std::size_t kLongestLine = 1024;
// Indexed by `LogLevel`, so the order must match.
constexpr std::array kPrefixes{"", "warning: ", "error: "};

std::atomic<LogLevel> lowestLevel = LogLevel::Warning;
std::mutex sinkMutex;
LogSink currentSink;

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
  if (level < lowestLevel) return;
  std::array<char, kLongestLine> line;
  std::vsnprintf(line.data(), line.size(), format, arguments);
  const std::lock_guard lock(sinkMutex);
  // The sink runs under the mutex, so it must not call `configureLog` or log a line that passes
  // the threshold.
  if (currentSink) {
    currentSink(level, line.data());
  } else {
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<std::size_t>(level)], line.data());
  }
}

}  // namespace

void configureLog(LogLevel threshold, LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  lowestLevel = threshold;
  currentSink = std::move(sink);
}

void logDebug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Debug, format, arguments);
  va_end(arguments);
}

void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Warning, format, arguments);
  va_end(arguments);
}

void logError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Error, format, arguments);
  va_end(arguments);
}

}  // namespace engine
