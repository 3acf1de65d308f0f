#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends the lines of `threshold` and above to `sink`, or to standard error when it is empty.
/// Until this is called, warnings and errors go to standard error.
void configureLog(LogLevel threshold, LogSink sink = {});

// These may be called from any thread. A line below the threshold is not even formatted.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

}  // namespace engine
