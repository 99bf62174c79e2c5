/*
 * Starts the demo by setting the frame interval and handing a new scene to the director; a scene
 * that cannot be made fails the launch before anything runs.
 */
#include "host/desktop/DemoApplication.h"

#include "engine/core/Director.h"
#include "host/desktop/DemoScene.h"

bool DemoApplication::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::shared();
    director.setAnimationInterval(1.0 / 45.0);
    DemoScene* scene = DemoScene::create();
    if (!scene) return false;
    director.runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground() { eng::Director::shared().stopAnimation(); }

void DemoApplication::applicationWillEnterForeground() { eng::Director::shared().startAnimation(); }
