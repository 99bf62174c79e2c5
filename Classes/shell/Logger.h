#pragma once

/// Diagnostic lines on standard output, for developers only; nothing depends on them.
class Logger {
public:
    /// Switches every `info` line on or off; on at start.
    static bool isOpenLogger;

    /// Writes "Logger: ", the printf-formatted message (cut at 16 KiB) and a newline.
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
