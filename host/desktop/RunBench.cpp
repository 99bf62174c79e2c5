/*
 * Checks the level, input script and recording a run asks for, opens the level without the menus
 * and tells when such a run is over. setUp validates first; enterLevel then writes the choice to
 * the profile and the gold-mode flag, which must happen before createLevelScene builds the scene.
 * From then on levelRunIsOver counts the frames since the level ended. The two static variables
 * carry that state from enterLevel to the frame-by-frame check.
 */
#include "host/desktop/RunBench.h"

#include <cstdio>
#include <string>

#include "Classes/data/LevelManager.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/core/Director.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "Classes/bot/InputRecorder.h"
#include "Classes/bot/InputScript.h"

namespace {

constexpr char kGoldMap[] = "maps/scheme1/map0_0.tmx";
// The sheets the cover loader puts in the frame cache before any screen of the game shows.
constexpr const char* kCoverSheets[] = {"card/card_zhuangshi.plist", "ui/game/game_ui.plist", "upgrade/shengjila.plist"};

// Stays false in a run without a level, which keeps levelRunIsOver from ending it.
bool s_levelEntered = false;
int s_framesSinceEnd = 0;

bool levelHasEnded() {
    const GameWorldScene* scene = GameWorldScene::g_GameWorldScene;
    if (!scene) return false;
    const GameWorldLayer* world = scene->getWorldLayer();
    return scene->isLost() || scene->isGoldRunOver() || (world && (world->isWin() || world->isGoldTimeUp()));
}

// The chapter's last level has no result popup: once it is won its all-clear picture goes over
// it as a scene of its own and then leads back to the menus, where the level's figures are gone.
bool showsAllClear() {
    const GameWorldScene* scene = GameWorldScene::g_GameWorldScene;
    const GameWorldLayer* world = scene ? scene->getWorldLayer() : nullptr;
    if (!world || !world->isWin() || scene->getLevelName() != "1-" + std::to_string(ProfileKeys::kLastLevel)) return false;
    // While the level is on show, its parent is the running scene. A different running scene after
    // the win means that the picture has taken over.
    return scene->getParent() != eng::Director::shared().getRunningScene();
}

// The chapter has no upper limit here; whether its map file exists settles that.
bool isLevelNumber(int chapter, int level) { return chapter >= 1 && level >= 1 && level <= ProfileKeys::kLastLevel; }

bool mapIsThere(int chapter, int level) {
    return eng::FileUtils::shared().isFileExist(LevelManager().getMapPathById(chapter, level));
}

}  // namespace

std::optional<int> RunBench::setUp(const CommandLine& line, long seed, DesktopHost& host,
                                   std::optional<LevelChoice>& level) {
    if (!line.level.empty()) {
        level = parseLevel(line.level);
        if (!level) return usageError("--level wants C-L (such as 1-3) or gold, not '" + line.level + "'");
        if (!levelExists(*level)) return usageError("--level " + line.level + ": the game has no such level");
    }
    if (!line.inputFile.empty()) {
        InputScript script;
        // The script goes to the host only once it has loaded, so a failed load hands over
        // nothing.
        if (!script.load(line.inputFile)) return usageError("--input " + line.inputFile + ": " + script.getError());
        host.playInput(std::move(script));
    }
    if (!line.recordFile.empty()) {
        // Made last, so that a bad level or script returns before the recording file is opened.
        auto recorder = std::make_unique<InputRecorder>(line.recordFile, seed);
        if (!recorder->isOpen()) return usageError("--record: cannot write " + line.recordFile);
        host.recordInput(std::move(recorder));
    }
    return std::nullopt;
}

std::optional<LevelChoice> RunBench::parseLevel(const std::string& text) {
    if (text == "gold") return LevelChoice{true, 0, 0};
    LevelChoice choice;
    int consumed = 0;
    // %n stores how many characters were read and does not count towards the 2. "1-3" is read to
    // its end and passes, while "1-3x" stops after 3 of 4 characters and fails. sscanf would also
    // accept "+1-3" or "1- 3", hence the search for plus signs and spaces. A negative number such
    // as in "1--3" gets through here and is refused by levelExists.
    if (std::sscanf(text.c_str(), "%d-%d%n", &choice.chapter, &choice.level, &consumed) != 2 ||
        consumed != static_cast<int>(text.size()) || text.find_first_of("+ ") != std::string::npos)
        return std::nullopt;
    return choice;
}

bool RunBench::levelExists(const LevelChoice& choice) {
    if (choice.gold) return eng::FileUtils::shared().isFileExist(kGoldMap);
    return isLevelNumber(choice.chapter, choice.level) && mapIsThere(choice.chapter, choice.level);
}

void RunBench::enterLevel(const LevelChoice& choice) {
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    LevelChoice stored = choice;
    // Gold has no chapter and level of its own, so the profile gets back the pair it held if that
    // level exists: 1-5 stays 1-5, and 0-0 becomes 1-1.
    if (choice.gold) {
        stored = {false, profile.getIntByTag(ProfileKeys::kSceneNumber), profile.getIntByTag(ProfileKeys::kGameNumber)};
        if (!isLevelNumber(stored.chapter, stored.level) || !mapIsThere(stored.chapter, stored.level)) stored = {false, 1, 1};
    }
    profile.setIntByTag(ProfileKeys::kSceneNumber.name, stored.chapter);
    profile.setIntByTag(ProfileKeys::kGameNumber.name, stored.level);
    GameWorldScene::m_isGoldMode = choice.gold;
    s_levelEntered = true;
    s_framesSinceEnd = 0;
}

bool RunBench::levelRunIsOver(double secondsAfterEnd) {
    if (!s_levelEntered) return false;
    // Asked before the count, since the picture ends the run at once, without the wait.
    if (showsAllClear()) return true;
    // Any frame on which the level does not count as ended starts the wait again from zero.
    s_framesSinceEnd = levelHasEnded() ? s_framesSinceEnd + 1 : 0;
    const double interval = eng::Director::shared().getAnimationInterval();
    // The wait is measured in frames, not by the clock: at 60 frames a second, 8 seconds are about
    // 480 calls.
    return s_framesSinceEnd * interval >= secondsAfterEnd;
}

eng::Scene* RunBench::createLevelScene() {
    // A run that opens a level at once never passes the cover loader, so its loading is done here
    // before the scene is built.
    AnimationEngine::sharedEngine()->loadAnimation(AnimationEngine::kGameAnimations);
    for (const char* sheet : kCoverSheets) eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    return ClassSingleton<GameWorldScene>::scene();
}
