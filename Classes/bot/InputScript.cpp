/*
 * Converts between input events and their text lines, and hands a parsed script out frame by
 * frame. `load` reads a file into `parse`, which runs `readLine` on each line and stores the
 * events only when the whole text is good. `takeFrame` then moves `m_next` forward through them,
 * relying on the frame order `parse` has checked. `formatLine` and `readLine` share one verb
 * table, so both directions use the same words.
 */
#include "Classes/bot/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct Verb {
    const char* name;
    InputEvent::Kind kind;
    bool hasPoint;  // X Y follow the verb
};

// The order matters in one place: `verbOf` falls back on index 3, `back`, for a kind that has no
// row.
constexpr Verb kVerbs[] = {
    {"down", InputEvent::Kind::Down, true},
    {"move", InputEvent::Kind::Move, true},
    {"up", InputEvent::Kind::Up, true},
    {"back", InputEvent::Kind::Back, false},
    {"tilt", InputEvent::Kind::Tilt, true},
    {"background", InputEvent::Kind::Background, false},
    {"foreground", InputEvent::Kind::Foreground, false},
};

const Verb* verbNamed(const std::string& name) {
    for (const Verb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

const Verb& verbOf(InputEvent::Kind kind) {
    for (const Verb& verb : kVerbs)
        if (verb.kind == kind) return verb;
    return kVerbs[3];
}

bool readFrame(const std::string& text, int& frame) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // `strtol` reports overflow only through `errno`, hence the reset above. Trailing characters
    // as in "12x" leave `end` short of the terminator, and an empty text yields 0, which the range
    // refuses. The upper limit keeps the cast within a 32-bit `int`.
    if (errno != 0 || *end != '\0' || value < 1 || value > 1'000'000'000L) return false;
    frame = static_cast<int>(value);
    return true;
}

bool readCoordinate(const std::string& text, float& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtof(text.c_str(), &end);
    // `strtof` also accepts "inf" and "nan"; `isfinite` turns them away.
    return errno == 0 && end != text.c_str() && *end == '\0' && std::isfinite(value);
}

std::string withoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

}  // namespace

std::string InputScript::readLine(const std::string& line, bool& hasEvent, InputEvent& out) {
    std::istringstream words(withoutComment(line));
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    // A blank or comment-only line returns no fault and no event, so the caller has to look at
    // both results.
    hasEvent = false;
    if (tokens.empty()) return std::string();

    InputEvent event;
    if (!readFrame(tokens[0], event.frame)) return "the frame must be a whole number from 1, not '" + tokens[0] + "'";
    if (tokens.size() < 2) return "frame " + tokens[0] + " names no event";
    const Verb* verb = verbNamed(tokens[1]);
    if (!verb) return "'" + tokens[1] + "' is no event (down, move, up, back, tilt, background or foreground)";
    event.kind = verb->kind;
    const std::size_t wanted = verb->hasPoint ? 4 : 2;
    if (tokens.size() != wanted) return tokens[1] + (verb->hasPoint ? " wants X and Y" : " takes nothing after it");
    if (verb->hasPoint && !(readCoordinate(tokens[2], event.x) && readCoordinate(tokens[3], event.y)))
        return tokens[1] + " wants two numbers, not '" + tokens[2] + " " + tokens[3] + "'";
    hasEvent = true;
    out = event;
    return std::string();
}

bool InputScript::parse(const std::string& text) {
    m_events.clear();
    m_next = 0;
    m_error.clear();
    std::istringstream lines(text);
    std::vector<InputEvent> events;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        bool hasEvent = false;
        InputEvent event;
        std::string fault = readLine(line, hasEvent, event);
        // Equal frames are allowed, so several events can share one: after frame 5, another 5
        // passes and a 4 is a fault.
        if (fault.empty() && hasEvent && !events.empty() && event.frame < events.back().frame)
            fault = "frame " + std::to_string(event.frame) + " comes after frame " + std::to_string(events.back().frame);
        if (!fault.empty()) {
            m_error = "line " + std::to_string(number) + ": " + fault;
            return false;
        }
        if (hasEvent) events.push_back(event);
    }
    // Until here the events sit in a local list, so a fault on a late line leaves the script
    // empty.
    m_events = std::move(events);
    return true;
}

bool InputScript::load(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    // A folder opens as a file that reads nothing: it must not pass for an empty script.
    std::error_code error;
    // Inserting an empty file's buffer sets the fail bit on `text`, so the result is judged by
    // `file.bad()` and an empty file still loads as an empty script.
    const bool read = file && !std::filesystem::is_directory(path, error) && (text << file.rdbuf(), !file.bad());
    if (!read) {
        m_events.clear();
        m_next = 0;
        m_error = "cannot read " + path;
        return false;
    }
    return parse(text.str());
}

// Anything due earlier and not yet taken comes out as well: with events at frames 3, 3 and 5,
// asking for 4 gives both 3s and leaves the 5 for later.
std::vector<InputEvent> InputScript::takeFrame(int frame) {
    std::vector<InputEvent> due;
    while (m_next < m_events.size() && m_events[m_next].frame <= frame) due.push_back(m_events[m_next++]);
    return due;
}

// %.9g gives every float back exactly, so a replayed touch lands where the recorded one did.
std::string InputScript::formatLine(const InputEvent& event) {
    const Verb& verb = verbOf(event.kind);
    // The longest line needs 48 characters: 11 for the frame, 4 for the verb, 15 for each number
    // and 3 spaces.
    char line[96];
    if (verb.hasPoint)
        std::snprintf(line, sizeof line, "%d %s %.9g %.9g", event.frame, verb.name, static_cast<double>(event.x),
                      static_cast<double>(event.y));
    else
        std::snprintf(line, sizeof line, "%d %s", event.frame, verb.name);
    return line;
}

std::string InputScript::seedLine(long seed) {
    // The leading `#` makes `parse` skip this line, so the seed has to be given again on the
    // command line.
    return "# seed " + std::to_string(seed) + ": replay with --input FILE --seed " + std::to_string(seed);
}
