// The include directions of the source tree. Every `#include "..."` of our own code points into
// its own part or into a part the table below allows; an include against it ties the layers into
// a knot that no link order holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Parts = std::set<std::string>;

// A part is an engine module (engine/<module>), a folder of the game's base (Classes/shell,
// Classes/data, and "Classes" for the files at its top), the level library ("level": every
// folder of kLevelFolders), the host, the JNI bridge or a tool (tools/<tool>).
const Parts kLevelFolders = {"world", "shot", "enemy", "objects", "hud", "menus", "bot"};

const Parts kEngine = {"engine/base", "engine/io",       "engine/events", "engine/audio", "engine/core",
                       "engine/actions", "engine/graphics", "engine/tmx", "engine/ui",    "engine/platform"};

Parts with(Parts parts, const Parts& more) {
    parts.insert(more.begin(), more.end());
    return parts;
}

// Which parts each part may include besides itself. The engine knows nothing of the game; inside
// the engine a module includes only the modules it links. The shell and the data are the game's
// base and call each other; the level and its screens sit above both; host, bridge and checker
// sit on top; the art generator stands alone.
const std::map<std::string, Parts> kMayInclude = {
    {"engine/base", {}},
    {"engine/io", {"engine/base"}},
    {"engine/events", {"engine/base"}},
    {"engine/audio", {"engine/base", "engine/io"}},
    {"engine/core", {"engine/base", "engine/events"}},
    {"engine/actions", {"engine/base", "engine/events", "engine/core"}},
    {"engine/graphics", {"engine/base", "engine/io", "engine/events", "engine/core", "engine/actions"}},
    {"engine/tmx", {"engine/base", "engine/io", "engine/events", "engine/core", "engine/actions", "engine/graphics"}},
    {"engine/ui", {"engine/base", "engine/io", "engine/events", "engine/core", "engine/actions", "engine/graphics"}},
    {"engine/platform", {"engine/base", "engine/io", "engine/events", "engine/audio", "engine/core",
                         "engine/actions", "engine/graphics"}},
    {"Classes", {}},
    {"Classes/shell", with(kEngine, {"Classes", "Classes/data"})},
    {"Classes/data", with(kEngine, {"Classes", "Classes/shell"})},
    {"level", with(kEngine, {"Classes", "Classes/shell", "Classes/data"})},
    {"host", with(kEngine, {"Classes", "Classes/shell", "Classes/data", "level"})},
    {"jni", with(kEngine, {"Classes", "Classes/shell", "Classes/data", "level"})},
    {"tools/assetlint", with(kEngine, {"Classes", "Classes/shell", "Classes/data", "level"})},
    {"tools/assetgen", {}},
};

// The folders of ours under the root; an include naming one of them is written from the root.
const Parts kRoots = {"engine", "Classes", "host", "jni", "tools", "tests", "bench"};
// The folders whose includes are checked (tests and benchmarks may include anything).
const std::vector<std::string> kCheckedRoots = {"engine", "Classes", "host", "jni", "tools"};

std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& piece : fs::path(path)) out.push_back(piece.string());
    return out;
}

// The part a root-relative path belongs to; empty for anything that is not our code.
std::string partOf(const std::string& path) {
    const auto at = components(path);
    if (at.size() < 2 || !kRoots.count(at[0])) return "";
    if (at[0] == "host" || at[0] == "jni") return at[0];
    if (at[0] == "tests" || at[0] == "bench") return at[0];
    if (at.size() == 2) return at[0];  // a file at the top of its folder
    if (at[0] == "Classes" && kLevelFolders.count(at[1])) return "level";
    return at[0] + "/" + at[1];
}

// The root-relative path `#include "included"` in `file` names: written from the root when it
// starts with one of our folders, else next to the including file.
std::string resolve(const std::string& file, const std::string& included) {
    const auto at = components(included);
    if (!at.empty() && kRoots.count(at[0])) return included;
    return (fs::path(file).parent_path() / included).lexically_normal().generic_string();
}

// Why `file` may not include `included` (both as written in the tree); empty when it may.
std::string forbidden(const std::string& file, const std::string& included) {
    const std::string from = partOf(file);
    if (from.empty() || from == "tests" || from == "bench") return "";
    const auto rule = kMayInclude.find(from);
    if (rule == kMayInclude.end()) return from + " is not in the table of include directions";
    const std::string to = partOf(resolve(file, included));
    if (to.empty() || to == from || rule->second.count(to)) return "";
    return from + " may not include " + to;
}

struct Include {
    std::string file;  // root-relative
    int line;
    std::string included;
};

std::vector<Include> includesUnder(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& folder : kCheckedRoots) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            std::smatch match;
            for (int line = 1; std::getline(in, text); ++line) {
                if (std::regex_search(text, match, kInclude)) out.push_back({file, line, match[1]});
            }
        }
    }
    return out;
}

TEST(IncludeDirection, TheTableDecidesEachKindOfEdge) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        // inside the engine: downwards only
        {"engine/graphics/Sprite.h", "engine/core/Renderer.h", true},
        {"engine/core/ActionManager.cpp", "engine/actions/Action.h", false},
        {"engine/core/Director.cpp", "engine/graphics/Renderer.h", false},
        {"engine/io/FileUtils.cpp", "engine/audio/AudioEngine.h", false},
        // the engine never sees the game, the host or the bridge
        {"engine/base/Log.cpp", "Classes/shell/Logger.h", false},
        {"engine/ui/Widget.cpp", "host/desktop/DesktopHost.h", false},
        {"engine/platform/Application.cpp", "jni/JniHelper.h", false},
        // the game's base calls itself both ways but never up into the level
        {"Classes/data/Bullet.cpp", "Classes/shell/GameProfileConfig.h", true},
        {"Classes/shell/GameApplication.cpp", "Classes/data/MissionManager.h", true},
        {"Classes/shell/GameApplication.cpp", "Classes/GameVersion.h", true},
        {"Classes/data/LevelManager.cpp", "Classes/world/GameWorldLayer.h", false},
        {"Classes/shell/SoundConfig.cpp", "Classes/hud/GameHud.h", false},
        {"Classes/GameVersion.cpp", "Classes/shell/GameDirector.h", false},
        // the level's folders are one library
        {"Classes/world/GameWorldLayer.cpp", "Classes/enemy/Enemy.h", true},
        {"Classes/enemy/Enemy.cpp", "Classes/world/GameWorldLayer.h", true},
        {"Classes/hud/GameHud.cpp", "Classes/menus/PopLayer.h", true},
        {"Classes/bot/Bot.cpp", "Classes/shell/GameDirector.h", true},
        {"Classes/menus/PopLayer.cpp", "host/desktop/DesktopServices.h", false},
        // on top
        {"host/desktop/main.cpp", "Classes/world/GameWorldLayer.h", true},
        {"host/desktop/main.cpp", "jni/JniHelper.h", false},
        {"jni/NativeEntryPoints.cpp", "host/desktop/DesktopServices.h", false},
        {"tools/assetlint/AssetChecks.cpp", "Classes/shell/AnimatePacker.h", true},
        // the art generator: its own folder, written next to the file, and nothing else
        {"tools/assetgen/Draw.cpp", "Canvas.h", true},
        {"tools/assetgen/Draw.cpp", "engine/base/Geometry.h", false},
        // nobody includes the tests; a part missing from the table is itself a fault
        {"Classes/shell/Logger.cpp", "tests/support/LogCapture.h", false},
        {"engine/net/Socket.cpp", "engine/base/Log.h", false},
        {"Classes/store/Shop.cpp", "Classes/shell/GameDirector.h", false},
        // tests and system headers are not checked
        {"tests/engine/core/NodeTest.cpp", "Classes/world/GameWorldLayer.h", true},
        {"engine/graphics/Texture2D.cpp", "SDL.h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forbidden(c.file, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
    }
}

TEST(IncludeDirection, TheSourceTreeKeepsToTheTable) {
    const auto includes = includesUnder(VORN_SOURCE_ROOT);
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << VORN_SOURCE_ROOT;

    for (const Include& include : includes) {
        const std::string why = forbidden(include.file, include.included);
        EXPECT_TRUE(why.empty()) << include.file << ":" << include.line << " includes " << include.included << ": "
                                 << why;
    }
}

}  // namespace
