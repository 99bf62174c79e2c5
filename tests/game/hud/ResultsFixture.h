#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Widget.h"
#include "tests/game/hud/LevelSceneFixture.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TempDir.h"

namespace vorn::test {

/// The shipped levels with a way to win them before stones can hurt anyone: the enemy table can
/// be swapped for one whose enemies run to the Vorn and do it no harm, so the last one through
/// wins the level as the last one killed would. Popups are found in the running scene and
/// tapped at their widgets' centres, as a finger would.
class ResultsFixture : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        SelectRoleLayer::SelectView = SelectRoleLayer::kNowhere;
    }

    /// The shipped enemy table with every "Attack" 0 and every "speed" 8, searched first.
    void harmlessEnemies() {
        const std::string shipped = eng::FileUtils::shared().fullPathForFilename("scripts/enemy_datas.plist");
        std::ifstream in(shipped);
        std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        table = std::regex_replace(table, std::regex("(<key>Attack</key>\\s*<string>)[^<]*"), "$010");
        table = std::regex_replace(table, std::regex("(<key>speed</key>\\s*<string>)[^<]*"), "$018");
        std::filesystem::create_directories(m_assets.path() / "scripts");
        std::ofstream(m_assets.file("scripts/enemy_datas.plist")) << table;
        std::vector<std::string> paths{m_assets.path().string()};
        paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
        eng::FileUtils::shared().setSearchPaths(paths);
    }

    /// Opens the level the profile names with harmless enemies and plays until it is won (or a
    /// minute of game time has gone); the scene, or null when it never was.
    GameWorldScene* winLevel() {
        harmlessEnemies();
        GameWorldScene* scene = openPlayingLevel();
        for (int frame = 0; scene && frame < framesFor(60); ++frame) {
            if (scene->getWorldLayer() && scene->getWorldLayer()->isWin()) return scene;
            stepFrames(1);
        }
        return nullptr;
    }

    /// Pops every popup scene a case before left, so the next level opens alone.
    void closePopups() {
        while (eng::Director::shared().getSceneCount() > 1) eng::Director::shared().popScene();
        stepFrames(1);
    }

    /// The first node of kind T in the running scene (inside a fade too), or null.
    template <class T>
    static T* shown() {
        return shownNode<T>();
    }
    template <class T>
    static T* findIn(eng::Node* node) {
        return findNodeIn<T>(node);
    }

    static eng::Point centreOf(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
    }

    /// Taps the widget `name` under `root` at its centre.
    void tapWidget(eng::Node* root, const std::string& name) {
        eng::Widget* widget = eng::findWidget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tap(centreOf(widget));
    }

    TempDir m_assets;
};

}  // namespace vorn::test
