#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "Classes/bot/InputEvent.h"

/// The text form of a run's input, one event a line: `FRAME down X Y`, `FRAME move X Y`,
/// `FRAME up X Y`, `FRAME back`, `FRAME tilt X Y`, `FRAME background`, `FRAME foreground`.
/// `#` starts a comment; blank lines are skipped; frames never go down from line to line.
/// Reading either takes every line or none, so a run never starts on half a script.
class InputScript {
public:
    /// Reads the script's text. False on the first malformed line, whose number and fault
    /// `getError` then names ("line 3: ..."); the events read so far are dropped.
    bool parse(const std::string& text);
    /// `parse` on a file's contents; a file that cannot be read is an error too.
    bool load(const std::string& path);
    const std::string& getError() const { return m_error; }

    const std::vector<InputEvent>& getEvents() const { return m_events; }
    /// The events of `frame`, in file order, each handed out once: call it for frames 1, 2, ...
    std::vector<InputEvent> takeFrame(int frame);

    /// The line of one event, without its newline; `parse` reads it back to the same event.
    static std::string formatLine(const InputEvent& event);
    /// The line that opens a recording: a comment naming the run's seed.
    static std::string seedLine(long seed);

private:
    /// Empty when the line holds an event (stored in `out`) or nothing; else what is wrong.
    static std::string readLine(const std::string& line, bool& hasEvent, InputEvent& out);

    std::vector<InputEvent> m_events;
    std::size_t m_next = 0;
    std::string m_error;
};
