/*
 * Formats messages and hands them to emit, which passes each to the installed sink or, without
 * one, to stderr. The level filters logInfo alone; the other functions write whatever it is set
 * to.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <vector>

namespace eng {
namespace {

LogSink g_sink = nullptr;
LogLevel g_level = LogLevel::Warning;
int g_missingAssets = 0;

std::set<std::string>& seenLines() {
    static std::set<std::string> lines;
    return lines;
}

void emit(const std::string& line) {
    if (g_sink) {
        g_sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

std::string formatted(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it runs on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // The extra byte is for the terminator: "abc" measures 3 and needs 4. A failed measurement
    // gives a single zero byte, hence an empty line.
    std::vector<char> buffer(length > 0 ? length + 1 : 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return buffer.data();
}

}  // namespace

void setLogLevel(LogLevel most) { g_level = most; }

LogLevel getLogLevel() { return g_level; }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(formatted(format, args));
    va_end(args);
}

void logInfo(const char* format, ...) {
    if (g_level < LogLevel::Info) return;
    va_list args;
    va_start(args, format);
    emit(formatted(format, args));
    va_end(args);
}

void logOnce(const std::string& line) {
    // insert reports whether the text was new, so one lookup both tests and remembers it.
    if (seenLines().insert(line).second) emit(line);
}

void forgetLoggedOnceLines() { seenLines().clear(); }

void reportMissingAsset(const std::string& what, const std::string& name) {
    // Repeats count even though they are not logged again: the same asset reported three times
    // adds 3 and writes one line.
    ++g_missingAssets;
    logOnce("missing " + what + ": " + name);
}

int missingAssetCount() { return g_missingAssets; }

void resetMissingAssetCount() { g_missingAssets = 0; }

void setLogSink(LogSink sink) { g_sink = sink; }

}  // namespace eng
