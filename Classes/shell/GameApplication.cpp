/*
 * Turns the host's surface and lifecycle events into engine calls: the first surface sizes the
 * view and starts the application object, launching shows a scene and prepares the services, and
 * going to the background or back stops or restarts frames and sound. An ended flag outside the
 * object, cleared at launch and set by end(), keeps a later return to the foreground from
 * restarting the frames.
 */
#include "Classes/shell/GameApplication.h"

#include <memory>

#include "Classes/GameVersion.h"
#include "Classes/data/DBUtils.h"
#include "Classes/data/MissionManager.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Label.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/View.h"

namespace {

constexpr double kFrameInterval = 1.0 / 45.0;

// Shown when the host names no first scene: the game's name on its backdrop colour.
eng::Scene* createTitleScene() {
    eng::Scene* scene = eng::Scene::create();
    const eng::Size screen = eng::Director::shared().getWinSize();
    scene->addChild(eng::ColorLayer::create(eng::Color4B{24, 32, 48, 255}, screen.width, screen.height), 0);
    if (eng::Label* title = eng::Label::create(std::string("Vorn ") + gameVersion(), "sans", 40)) {
        title->setPosition(screen.width / 2, screen.height / 2);
        scene->addChild(title, 1);
    }
    return scene;
}

// Not a member, so the static end() and hasEnded() work without an application object.
bool g_ended = false;

std::unique_ptr<GameApplication>& theApplication() {
    static std::unique_ptr<GameApplication> application;
    return application;
}

bool soundIsOff() { return GameDirector::sharedDirector()->getProfileConfig()->getBoolByTag(ProfileKeys::kSoundOff); }

}  // namespace

GameApplication::GameApplication(SceneFactory firstScene) : m_firstScene(firstScene) {}

// The view gets its frame before the application runs, because the title scene is laid out from
// the window size. That same frame is the once-only guard for later surfaces.
void GameApplication::surfaceCreated(int widthPixels, int heightPixels, SceneFactory firstScene) {
    eng::View& view = eng::View::shared();
    if (view.hasFrame()) return;
    view.setFrameSize(eng::Size(static_cast<float>(widthPixels), static_cast<float>(heightPixels)));
    theApplication() = std::make_unique<GameApplication>(firstScene);
    theApplication()->run();
}

GameApplication* GameApplication::sharedApplication() { return theApplication().get(); }

bool GameApplication::applicationDidFinishLaunching() {
    g_ended = false;
    // The view tells the director its frame size itself. The engine keeps no frame statistics
    // to switch off, and its textures carry no premultiplied-alpha flag to declare.
    eng::Director& director = eng::Director::shared();
    director.setAnimationInterval(kFrameInterval);
    director.runWithScene(m_firstScene ? m_firstScene() : createTitleScene());

    GameDirector* game = GameDirector::sharedDirector();
    game->getSoundConfig()->preloadAll();
    // The host answers "sound wanted" while the store keeps "sound off", hence the negation: a
    // true answer stores false. Each launch overwrites the stored flag.
    game->getProfileConfig()->setBoolByTag(ProfileKeys::kSoundOff.name, !IsOpenVoice());
    // The menus query missions as soon as they show; the table must exist before the first frame.
    DBUtils::setAsideIfUnreadable(DBUtils::generalDatabasePath());
    MissionManager::sharedManager()->setupOnFirstEnterGame();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::shared().stopAnimation();
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    // A process in the background may be killed without further notice, so this is the last
    // dependable moment to save.
    eng::UserDefault::shared().flush();
}

void GameApplication::applicationWillEnterForeground() {
    if (!g_ended) eng::Director::shared().startAnimation();
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    // Read afresh on each return, so a mute stored while the game was in the background counts.
    if (soundIsOff()) {
        audio.pauseBackgroundMusic();
        audio.pauseAllEffects();
    }
}

void GameApplication::end() {
    g_ended = true;
    eng::Director::shared().stopAnimation();
}

bool GameApplication::hasEnded() { return g_ended; }
