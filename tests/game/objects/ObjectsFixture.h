#pragma once
#include <string>

#include "Classes/shell/AnimationEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/shell/ShellFixture.h"

/// A fresh game (see ShellFixture) with the game's animation packs loaded and a level map of
/// the screen's size running in the scene. The map's group "actor" holds what the test writes.
class ObjectsFixture : public ShellFixture {
protected:
    /// The Vorn's rectangle (centre (240, 208) in map points) and the heart's (centre (336, 144)) of a level.
    static constexpr char kVornAndHeart[] =
        R"(<object name="vorn" x="192" y="532" width="96" height="120"/>)"
        R"(<object name="xueliang" x="306" y="631" width="60" height="50"/>)";

    void SetUp() override {
        ShellFixture::SetUp();
        AnimationEngine::sharedEngine()->loadGameAnimation();
    }

    /// Runs a scene holding a 480 x 800 map whose group "actor" holds `actorObjects` (TMX
    /// object elements, y down from the top as the editor writes them) and returns the map.
    eng::TMXTiledMap* runMap(const std::string& actorObjects) {
        writeAsset("maps/objects.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="15" height="25" tilewidth="32" tileheight="32" infinite="0">
 <objectgroup name="actor">)" + actorObjects + R"(</objectgroup>
</map>
)");
        eng::TMXTiledMap* map = eng::TMXTiledMap::create("maps/objects.tmx");
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(map);
        runScene(scene);
        return map;
    }
};
