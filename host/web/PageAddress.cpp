/*
 * Reads a page address's query into the same CommandLine that a desktop run fills. parse cuts the
 * text at each "&" and each piece at its first "=", and apply checks the value and stores it.
 * Pieces are taken from left to right, so the last accepted value of a repeated key counts.
 */
#include "host/web/PageAddress.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"

namespace {

bool readNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "0.5" passes and "0.5x" does not.
    // Empty text would also stop at the terminator, hence its own check.
    return !text.empty() && end && *end == '\0';
}

// True when `key` is one of the page's and `value` fits it.
bool apply(const std::string& key, const std::string& value, CommandLine& line) {
    // Value checks are part of the conditions, so speed=3 falls through to false just like an
    // unknown key.
    double number = 0;
    if (key == "autoplay") line.autoplay = value != "0";
    else if (key == "demo") line.demo = value != "0";
    else if (key == "verbose") line.host.verbose = value != "0";
    else if (key == "mute") line.mute = value != "0";
    else if (key == "level") line.level = value;
    else if (key == "lang" && (value == "zh" || value == "en")) line.language = value;
    else if (key == "speed" && (value == "1" || value == "2")) line.speed = value == "2" ? 2 : 1;
    else if (key == "seed" && readNumber(value, number)) line.seed = static_cast<long>(number);
    else if (key == "skill" && readNumber(value, number) && number >= 0 && number <= 1) line.autoplaySkill = number;
    else return false;
    return true;
}

}  // namespace

CommandLine PageAddress::parse(const std::string& query) {
    CommandLine line;
    line.autoplayEndsAtResult = true;  // the page shows the result and prints the report
    std::istringstream pairs(!query.empty() && query[0] == '?' ? query.substr(1) : query);
    std::string pair;
    while (std::getline(pairs, pair, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::string key = pair.substr(0, equals);
        // A bare key counts as switched on: "demo" means the same as "demo=1".
        const std::string value = equals == std::string::npos ? "1" : pair.substr(equals + 1);
        if (!apply(key, value, line)) eng::logOnce("vorn: the page address's \"" + pair + "\" means nothing to the game");
    }
    return line;
}
