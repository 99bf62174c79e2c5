/*
 * Formats printf-style messages and prints them to standard output, flushed at once, while the
 * switch is on.
 */
#include "Classes/shell/Logger.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr int kMaxMessageBytes = 16 * 1024;
}  // namespace

bool Logger::isOpenLogger = true;

void Logger::info(const char* format, ...) {
    if (!isOpenLogger) return;
    static char message[kMaxMessageBytes + 1];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 16384 bytes.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::printf("Logger: %s\n", message);
    std::fflush(stdout);
}
