/*
 * Takes a snapshot of the game's global state and writes it out as JSON. `ofRunningGame` names the
 * screen, adds the level's figures if a level scene exists, then the wallet and the host's
 * numbers; `writeTo` serialises the result through `toJson`. Nothing is kept between calls, so a
 * report only reflects the moment it was taken.
 */
#include "Classes/bot/RunReport.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

// `__cxa_demangle` allocates its result with malloc, hence `std::free` as the deleter. If
// demangling fails, the mangled name is returned instead.
std::string className(const eng::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

// With a start position of 0, `rfind` can only match at the beginning, so "eng::" further inside a
// name does not count.
bool isEngineClass(const std::string& name) { return name.rfind("eng::", 0) == 0; }

// The checks on the result run in order and later ones overwrite earlier ones: "won" replaces
// "lost", and "timeup" replaces both. With none of them true the default "playing" stays.
void addLevelState(RunReport& report, const GameWorldScene& scene) {
    report.level = scene.getLevelName();
    report.wave = scene.getShownWave();
    report.waves = scene.getWaveTotal();
    report.goldEarned = GameWorldScene::g_totelGoldNum;
    if (scene.isLost()) report.result = "lost";
    const GameWorldLayer* world = scene.getWorldLayer();
    // Without a world layer the kills, shots, stars and life keep their zero defaults, while the
    // level name, waves and gold are already filled in.
    if (!world) return;
    if (world->isWin()) {
        report.result = "won";
        report.stars = GameWorldLayer::m_lv;
    }
    if (world->isGoldTimeUp() || scene.isGoldRunOver()) report.result = "timeup";
    report.kills = world->getKillCount();
    report.fireballsShot = world->getGamingInfo().killOneFlyBullet;
    report.fireballHits = world->getFireballHits();
    if (const SpringBase* slingshot = world->getSpringBase()) report.shots = slingshot->getShotCount();
    if (const Gear4Vorn* vorn = world->getVorn()) report.vornLife = vorn->getCurrentBlood();
}

}  // namespace

std::string RunReport::screenName(eng::Scene* scene) {
    if (!scene) return std::string();
    // The queue makes the search breadth first, so a game node near the root wins over one nested
    // deeper in an earlier branch.
    std::deque<const eng::Node*> waiting{scene};
    while (!waiting.empty()) {
        const eng::Node* node = waiting.front();
        waiting.pop_front();
        const std::string name = className(*node);
        if (!isEngineClass(name)) return name;
        for (const eng::Node* child : node->getChildren()) waiting.push_back(child);
    }
    return className(*scene);
}

RunReport RunReport::ofRunningGame(int frames, long seed) {
    RunReport report;
    report.scene = screenName(eng::Director::shared().getRunningScene());
    // This depends on the level scene's global pointer, not on which scene is running, so `scene`
    // may name another screen while the level fields are filled.
    if (const GameWorldScene* level = GameWorldScene::g_GameWorldScene) addLevelState(report, *level);
    report.wallet = GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum();
    report.frames = frames;
    report.seed = seed;
    report.missingAssets = eng::missingAssetCount();
    return report;
}

std::string RunReport::toJson() const {
    // ordered_json keeps the fields in the order a reader of the file expects them.
    nlohmann::ordered_json json;
    json["scene"] = scene;
    json["level"] = level;
    json["result"] = result;
    json["stars"] = stars;
    json["vornLife"] = vornLife;
    json["wave"] = wave;
    json["waves"] = waves;
    json["kills"] = kills;
    json["shots"] = shots;
    json["fireballsShot"] = fireballsShot;
    json["fireballHits"] = fireballHits;
    json["goldEarned"] = goldEarned;
    json["wallet"] = wallet;
    json["frames"] = frames;
    json["seed"] = seed;
    json["missingAssets"] = missingAssets;
    // `dump` without an indent puts no line breaks in the output, which keeps a report to one line
    // once `writeTo` adds its newline.
    return json.dump();
}

bool RunReport::writeTo(const std::string& path) const {
    const std::string text = toJson() + "\n";
    if (path == "-") {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream file(path, std::ios::trunc);
    file << text;
    // Flushing before the check brings out errors that would otherwise stay hidden in the buffer
    // until the file closes.
    file.flush();
    if (file) return true;
    eng::log("could not write the run report to %s", path.c_str());
    return false;
}
