#include "host/desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Classes/GameVersion.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFrames = 10'000'000;
constexpr float kMinScale = 0.1f;
// 3840 × 6400 pixels at most: about 100 MB of software target.
constexpr float kMaxScale = 8.0f;
// The game's random rolls keep 32 bits of their seed: every seed of this range plays its own game.
constexpr long kMaxSeed = 4'294'967'295L;

template <class T>
std::string shown(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// NaN is outside every range, and a value that overflows the type is refused rather than
// wrapped into it.
template <class T>
bool readInRange(const std::string& text, T low, T high, T& value) {
    return CLI::detail::lexical_cast(text, value) && value >= low && value <= high;
}

template <class T>
std::string rangeText(T low, T high) {
    return "from " + shown(low) + " to " + shown(high);
}

template <class T>
std::string notInRange(const std::string& text, T low, T high) {
    return "wants a number " + rangeText(low, high) + ", not '" + text + "'";
}

// A number option whose help and errors say its range.
template <class T>
CLI::Option* addNumber(CLI::App& app, const char* flag, T& value, const char* unit, const std::string& help, T low,
                       T high) {
    return app.add_option(flag, value, help + " (" + rangeText(low, high) + ")")
        ->type_name(unit)
        ->check(CLI::Validator(
            [low, high](std::string& text) -> std::string {
                T number{};
                return readInRange(text, low, high, number) ? std::string() : notInRange(text, low, high);
            },
            std::string()));
}

// The folder is created now, and a file must go into it: a save that cannot be written would
// otherwise only show as a log line once the player's progress is already lost.
std::string unwritableFolder(const std::string& folder) {
    if (folder.empty()) return "wants a folder, not an empty name";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot create " + folder + ": " + error.message();
    const fs::path probe = fs::path(folder) / (".vorn-write-test-" + std::to_string(getpid()));
    const bool writable = static_cast<bool>(std::ofstream(probe));
    fs::remove(probe, error);
    return writable ? std::string() : "cannot write into " + folder;
}

CLI::Validator writableFolder() { return CLI::Validator(unwritableFolder, std::string()); }

// A file the run writes only as it ends must be writable from the start: an hour of play whose
// report or picture is then lost would be found out too late. A file that is there is kept as
// it is; one that is not is made and removed again.
std::string unwritableFile(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return "wants a file, not the folder " + path;
    const bool existed = fs::exists(path, error);
    std::ofstream probe(path, std::ios::app);
    const int why = errno;
    if (!probe) return "cannot write " + path + ": " + std::strerror(why);
    probe.close();
    if (!existed) fs::remove(path, error);
    return std::string();
}

// An option's value that is itself a flag ("--record --frames 3") is a value left out, not a
// file or folder named "--frames".
CLI::Validator notAFlag(const std::string& wanted) {
    return CLI::Validator(
        [wanted](std::string& value) -> std::string {
            if (value.size() < 2 || value[0] != '-' || (value[1] != '-' && !std::isalpha(static_cast<unsigned char>(value[1]))))
                return std::string();
            return "wants " + wanted + ", not the flag '" + value + "' (write ./" + value + " for one of that name)";
        },
        std::string());
}

// "FILE@FRAME" split into its parts; a bare "FILE" means the last frame (-1). False for an
// empty file name or a frame that is not a whole number from 1 to kMaxFrames.
bool parseScreenshotArgument(const std::string& argument, std::string& file, int& frame) {
    const std::size_t at = argument.rfind('@');
    frame = -1;
    file = argument.substr(0, at);
    if (at != std::string::npos) {
        const std::string number = argument.substr(at + 1);
        if (!readInRange(number, 1, kMaxFrames, frame)) return false;
    }
    return !file.empty();
}

std::string badScreenshot(const std::string& argument) {
    std::string file;
    int frame = 0;
    if (!parseScreenshotArgument(argument, file, frame))
        return "wants FILE or FILE@FRAME with FRAME " + rangeText(1, kMaxFrames) + ", not '" + argument + "'";
    return unwritableFile(file);
}

std::string badReport(const std::string& path) { return path == "-" ? std::string() : unwritableFile(path); }

// CLI11's messages name the option first and may run over lines; the player sees one line.
std::string oneLine(std::string message) {
    for (char& c : message)
        if (c == '\n') c = ' ';
    while (!message.empty() && message.back() == ' ') message.pop_back();
    return message;
}

// "--NAME=VALUE" that CLI11 would misread: an empty VALUE it takes for a bare "--NAME" (so
// "--mute=" would turn the sound off), and a switch's VALUE it names in its own inner form
// ("true,maybe"). Empty when the word is none of these.
std::string badEqualsValue(const CLI::App& app, const std::string& word) {
    const std::size_t equals = word.find('=');
    if (word.compare(0, 2, "--") != 0 || equals == std::string::npos) return std::string();
    const std::string name = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (value.empty()) return name + ": wants a value after '=', not nothing";
    const CLI::Option* option = app.get_option_no_throw(name);
    if (!option || option->get_expected_max() > 0) return std::string();
    for (const char* allowed : {"true", "false", "1", "0", "yes", "no", "on", "off"})
        if (value == allowed) return std::string();
    return name + ": wants true or false after '=', not '" + value + "'";
}

}  // namespace

int usageError(const std::string& message) {
    std::fprintf(stderr, "vorn: %s\n", oneLine(message).c_str());
    return kUsageErrorStatus;
}

std::optional<int> checkedGalleryPage(const std::string& text, int pageCount) {
    int page = 0;
    if (readInRange(text, 1, pageCount, page)) return page;
    usageError("--gallery-page: " + notInRange(text, 1, pageCount));
    return std::nullopt;
}

std::optional<int> parseCommandLine(int argc, const char* const* argv, CommandLine& out) {
    CLI::App app{"Vorn: defend the Vorn with a slingshot"};
    app.set_version_flag("--version", gameVersion());
    HostOptions& host = out.host;
    std::string screenshot;
    bool mute = false;
    int speed = 1;
    long seed = 0;
    app.add_flag("--headless", host.headless, "Run without a window (software renderer)");
    app.add_flag("--no-draw", host.noDraw, "Headless, drawing only the screenshot's frame (same game, far faster)");
    CLI::Option* seedOption =
        addNumber(app, "--seed", seed, "N", "Seed the game's random rolls with N instead of the clock", 0L, kMaxSeed);
    addNumber(app, "--frames", host.frames, "N", "Stop after N frames", 1, kMaxFrames);
    app.add_option("--screenshot", screenshot, "Save frame FRAME (default: the last) as a PNG")
        ->type_name("FILE[@FRAME]")
        ->check(notAFlag("FILE or FILE@FRAME"))
        ->check(CLI::Validator(badScreenshot, std::string()));
    addNumber(app, "--scale", host.scale, "F", "Window pixels per design point, else fitted to the screen",
              kMinScale, kMaxScale);
    app.add_flag("--fullscreen", host.fullscreen, "Fill the screen");
    app.add_flag("-v,--verbose", host.verbose, "Log what is loaded and run, not only warnings");
    app.add_flag("--demo", out.demo, "Let the autoplay bot play from the loading screen through the menus and levels");
    app.add_flag("--autoplay", out.autoplay, "Let the autoplay bot play the levels (with --level: until the result shows)");
    CLI::Option* skill =
        addNumber(app, "--autoplay-skill", out.autoplaySkill, "S", "How well the bot aims and how soon it shoots", 0.0, 1.0);
    app.add_option("--data-dir", host.dataDir, "Keep saves in DIR instead of the per-user folder")
        ->type_name("DIR")
        ->check(notAFlag("a folder"))
        ->check(writableFolder());
    app.add_option("--assets", host.assetsDir, "Read every asset from DIR instead of the build's folders")
        ->type_name("DIR")
        ->check(notAFlag("a folder"))
        ->check(CLI::Validator(CLI::ExistingDirectory).description(std::string()));
    CLI::Option* gallery = app.add_flag(
        "--gallery", out.gallery, "Show every sheet's frames, every animation, image and particle system, page by page");
    app.add_option("--gallery-page", out.galleryPage, "Open the gallery at page K (the pages are listed at start)")
        ->type_name("K")
        ->needs(gallery);
    app.add_flag("--physics-debug", out.physicsDebug, "Outline the physics bodies of a level over its map");
    app.add_option("--level", out.level, "Open level C-L (such as 1-3), or the gold map (gold), at once")
        ->type_name("C-L|gold")
        ->check(notAFlag("C-L or gold"))
        ->excludes(gallery);
    app.add_option("--input", out.inputFile, "Play the timed input of FILE (one event a line)")
        ->type_name("FILE")
        ->check(notAFlag("a file"));
    app.add_option("--record", out.recordFile, "Write the run's own input to FILE, so --input replays it")
        ->type_name("FILE")
        ->check(notAFlag("a file"));
    app.add_option("--report", host.reportFile, "At exit, write the run's outcome as JSON to FILE (- for stdout)")
        ->type_name("FILE|-")
        ->check(notAFlag("a file or -"))
        ->check(CLI::Validator(badReport, std::string()));
    app.add_option("--lang", out.language, "Show the game in Chinese (zh) or English (en), remembered for later runs")
        ->type_name("zh|en")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                return value == "zh" || value == "en" ? std::string() : "wants zh or en, not '" + value + "'";
            },
            std::string()));
    CLI::Option* speedOption = addNumber(app, "--speed", speed, "N",
                                         "Run levels at N times the speed, remembered for later runs", 1, 2);
    CLI::Option* muteFlag =
        app.add_flag("--mute", mute, "Play without sound, remembered for later runs (--mute=false: with sound)");
    for (int i = 1; i < argc; ++i)
        if (const std::string fault = badEqualsValue(app, argv[i]); !fault.empty()) return usageError(fault);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& asked) {
        return app.exit(asked);
    } catch (const CLI::CallForVersion& asked) {
        return app.exit(asked);
    } catch (const CLI::ParseError& error) {
        return usageError(error.what());
    }
    if (!screenshot.empty()) parseScreenshotArgument(screenshot, host.screenshotFile, host.screenshotFrame);
    if (skill->count() && !out.autoplay && !out.demo) return usageError("--autoplay-skill wants --autoplay or --demo");
    if (muteFlag->count()) out.mute = mute;
    if (speedOption->count()) out.speed = speed;
    if (seedOption->count()) out.seed = seed;
    if (host.noDraw) host.headless = true;
    return std::nullopt;
}
