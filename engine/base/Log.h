#pragma once
#include <string>

namespace eng {

/// How much the log says. Warnings (bad data, misuse, a failed call, a missing asset) always
/// reach it; info lines (what was loaded, what ran) only when the run asks for them.
enum class LogLevel { Warning, Info };

/// Lines above `most` are dropped; the default is `LogLevel::Warning`.
void setLogLevel(LogLevel most);
LogLevel getLogLevel();

/// Writes one warning line to the platform log (stderr on the desktop). printf formatting.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Writes one info line, when the level lets info through. printf formatting.
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Logs the warning only the first time this exact text is seen: for misuse that may repeat every frame.
void logOnce(const std::string& line);
/// Forgets the lines `logOnce` has written, so that they are written again: for a process that
/// reads unboundedly many different files (a fuzzer), whose lines would otherwise pile up.
void forgetLoggedOnceLines();

/// Reports an asset that could not be found or read: one warning per name, and the counter goes up.
/// The end-to-end run asserts that the counter stays 0.
void reportMissingAsset(const std::string& what, const std::string& name);
int missingAssetCount();
void resetMissingAssetCount();

/// Where log lines go; tests capture them. Passing nullptr restores stderr.
using LogSink = void (*)(const std::string& line);
void setLogSink(LogSink sink);

}  // namespace eng
