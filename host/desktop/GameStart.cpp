/*
 * Turns the parsed command-line choices into a game that is ready for its first frame. The seed is
 * fixed first and goes to both the random engine and the host options. After that prepare checks
 * the choices that can be refused, applies the settings, hands the host a bot when one is asked
 * for and picks the scene factory. A status in the returned optional ends the run, while an empty
 * one means firstScene is set.
 */
#include "host/desktop/GameStart.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "Classes/bot/AutoPlayer.h"
#include "Classes/hud/GameSpeed.h"
#include "Classes/menus/LoadingToCover.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/world/PhysicsDebugNode.h"
#include "engine/base/Random.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/Gallery.h"
#include "host/desktop/RunBench.h"

namespace {

int g_galleryPage = 1;  // --gallery-page: scene factories take no arguments
eng::Scene* createGallery() { return Gallery::create(g_galleryPage); }

// `--lang` (kept in the save), else the save's choice, else the system's language.
void startInLanguage(const std::string& asked) {
    GameLanguage language = GameLanguage::Chinese;
    // A code that fromCode accepts is saved and so outlives this run; a language taken from the
    // system's locale is set but not saved here.
    if (GameText::fromCode(asked, language)) GameText::save(language);
    else if (!GameText::saved(language)) language = GameText::forLocale(DesktopServices::systemLocale());
    GameText::setLanguage(language);
}

}  // namespace

long GameStart::seedRun(CommandLine& line) {
    // One seed for the whole run, so that a recording replays every level it built.
    const long seed = line.seed ? *line.seed : static_cast<long>(std::time(nullptr));
    eng::random::keepSeed(seed);
    line.host.seed = seed;
    return seed;
}

std::optional<int> GameStart::prepare(const CommandLine& line, long seed, DesktopHost& host,
                                      GameApplication::SceneFactory& firstScene) {
    PhysicsDebugNode::setSwitchedOn(line.physicsDebug);
    std::optional<LevelChoice> level;
    if (const std::optional<int> status = RunBench::setUp(line, seed, host, level)) return *status;
    if (!line.seed && (level || line.demo || line.autoplay || !line.inputFile.empty() || !line.recordFile.empty()))
        std::printf("vorn: seed %ld (from the clock; --seed %ld plays the same rolls)\n", seed, seed);
    // A refused page returns before the mute, language and speed choices below are applied.
    if (!line.galleryPage.empty()) {
        const std::optional<int> page = checkedGalleryPage(line.galleryPage, Gallery::countPages());
        if (!page) return kUsageErrorStatus;
        g_galleryPage = *page;
    }
    if (line.mute) DesktopServices::saveMuted(*line.mute);
    startInLanguage(line.language);
    if (line.speed) GameSpeed::setFast(*line.speed == 2);
    JavaServices::install(std::make_unique<DesktopServices>());

    if (line.demo || line.autoplay) {
        AutoPlayer::Options bot;
        bot.skill = line.autoplaySkill;
        bot.seed = seed;
        // With `--level 1-3 --autoplay` the bot stops at the result; adding `--demo` makes it play
        // on.
        bot.stopAtResult = (level || line.autoplayEndsAtResult) && !line.demo;
        bot.walkMenus = line.demo;
        host.letBotPlay(std::make_unique<AutoPlayer>(bot));
    }
    firstScene = line.gallery ? &createGallery : &LoadingToCover::scene;
    // A level wins over the gallery when both are asked for.
    if (level) {
        RunBench::enterLevel(*level);
        firstScene = &RunBench::createLevelScene;
    }
    return std::nullopt;
}
