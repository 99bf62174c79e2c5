#include <cstdio>
#include <memory>
#include <optional>

#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/world/PhysicsDebugNode.h"
#include "engine/base/Random.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DemoScene.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/Gallery.h"

namespace {

// Until the loading screen exists, the engine demo is the first scene; like the loading screen,
// building it loads the game's animation packs.
eng::Scene* createFirstScene() {
    AnimationEngine::sharedEngine()->loadAnimation(AnimationEngine::kGameAnimations);
    return DemoScene::create();
}

int g_galleryPage = 1;  // --gallery-page: scene factories take no arguments
eng::Scene* createGallery() { return Gallery::create(g_galleryPage); }

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<int> status = parseCommandLine(argc, argv, line)) return *status;
    if (line.seed) eng::random::keepSeed(*line.seed);
    PhysicsDebugNode::setSwitchedOn(line.physicsDebug);

    // The host points the saves and assets at their folders first: the gallery's pages come
    // from the assets, and the sound setting below is already a save.
    DesktopHost host(line.host);
    if (!line.galleryPage.empty()) {
        const std::optional<int> page = checkedGalleryPage(line.galleryPage, Gallery::countPages());
        if (!page) return kUsageErrorStatus;
        g_galleryPage = *page;
    }
    if (line.mute) DesktopServices::saveMuted(*line.mute);
    JavaServices::install(std::make_unique<DesktopServices>());

    if (line.demo) std::printf("vorn: the autoplay bot is not available yet; running without it\n");
    GameApplication application(line.gallery ? &createGallery : &createFirstScene);
    return host.run(application);
}
