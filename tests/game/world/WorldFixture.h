#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/data/Level_Info.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "tests/game/world/LevelMapText.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace vorn::test {

/// A fresh game with the shipped art and animations loaded, that builds level worlds from maps
/// the test writes (searched first, by default as "maps/test.tmx").
class WorldFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::vector<std::string> paths{m_maps.path().string()};
        paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
        eng::FileUtils::shared().setSearchPaths(paths);
        AnimationEngine::sharedEngine()->loadGameAnimation();
        m_log.includeInfo();
        playing(1, 1);
        eng::resetMissingAssetCount();
        // A level scene zeroes the level's gold books when it is made; the worlds here have none,
        // so a level an earlier test won would otherwise still be counted.
        GameWorldScene::g_totelGoldNum = 0;
        GameWorldScene::g_taskGoldNum = 0;
    }

    /// The level the profile says is being played, as the map screen leaves it.
    void playing(int chapter, int level) {
        GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
        profile.setIntByTag(ProfileKeys::kSceneNumber.name, chapter);
        profile.setIntByTag(ProfileKeys::kGameNumber.name, level);
    }

    /// Writes `map` as `file` (a path the game searches), its tiles' picture beside it.
    void writeMap(const LevelMapText& map, const std::string& file) {
        const std::filesystem::path folder = std::filesystem::path(m_maps.file(file)).parent_path();
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::string(VORN_TEST_FIXTURES) + "/tmx/tiles.png", folder / "tiles.png",
                                   std::filesystem::copy_options::skip_existing);
        std::ofstream(m_maps.file(file)) << map.xml();
    }

    /// A world built from `map`, written as `file`, running in a scene; null when the set-up failed.
    GameWorldLayer* build(const LevelMapText& map, const std::string& file = "maps/test.tmx") {
        writeMap(map, file);
        Level_Info info;
        info.mapPath = file;
        info.chapterIdx = 1;
        info.levelIdx = 1;
        GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, info);
        if (world) {
            eng::Scene* scene = eng::Scene::create();
            scene->addChild(world, 9);
            runScene(scene);
        }
        return world;
    }

    TempDir m_maps;
    LogCapture m_log;
};

}  // namespace vorn::test
