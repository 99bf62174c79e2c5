#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/LoadingToCover.h"
#include "Classes/menus/PopLayer.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/menus/UIMapSeclet.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SceneSearch.h"

namespace vorn::test {

/// Stands in for the Java side and writes down what the game asked of it.
class RecordingServices : public JavaServices {
public:
    explicit RecordingServices(std::vector<std::string>& calls, bool offersSend) : m_calls(calls), m_offersSend(offersSend) {}
    void moreGame() override { m_calls.push_back("moreGame"); }
    void aboutGame() override { m_calls.push_back("aboutGame"); }
    void exitGame() override { m_calls.push_back("exitGame"); }
    void sendText() override { m_calls.push_back("sendText"); }
    bool isOpenVoice() override { return true; }
    bool isOpenSend() override { return m_offersSend; }
    void showExitDialog(const std::string&, const std::string&) override { m_calls.push_back("showExitDialog"); }

private:
    std::vector<std::string>& m_calls;
    bool m_offersSend;
};

/// A freshly installed game with a recording Java side, driven through touches and the back key
/// as a player drives it, from the loading screen on.
class MenusFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        installServices(false);
        GameUIManager::showWhich = GameUIManager::kMapScreen;
        GameUIManager::eManger = 0;
        SelectRoleLayer::SelectView = -1;
        eng::resetMissingAssetCount();
    }

    void TearDown() override {
        JavaServices::install(nullptr);
        GameFixture::TearDown();
    }

    void installServices(bool offersSend) { JavaServices::install(std::make_unique<RecordingServices>(m_javaCalls, offersSend)); }

    static GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

    /// The first node of kind T in the running scene (inside a fade too), or null.
    template <class T>
    static T* shown() {
        return shownNode<T>();
    }
    template <class T>
    static T* findIn(eng::Node* node) {
        return findNodeIn<T>(node);
    }

    /// A finger down at a design point this frame and up the next.
    void tap(eng::Point point) {
        eng::TouchDispatcher::shared().dispatchBegan(0, point);
        stepFrames(1);
        eng::TouchDispatcher::shared().dispatchEnded(0, point);
        stepFrames(1);
    }

    /// Taps the widget `name` of the screen of kind T at its centre.
    template <class T>
    void tapWidget(const std::string& name) {
        eng::Widget* widget = eng::findWidget(shown<T>(), name);
        ASSERT_NE(widget, nullptr) << name;
        const eng::Size size = widget->getContentSize();
        tap(widget->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2)));
    }

    /// From the loading screen to the main menu, fades done.
    void launch() {
        runScene(LoadingToCover::scene());
        stepFrames(1);
        stepSeconds(1.0);
    }

    /// From the main menu's start button to the chapter map, loading done.
    UIMapSeclet* startToMap() {
        tap(eng::Point(240, 420));
        stepSeconds(1.0 + GameUIManager::kLoadSeconds);
        return shown<UIMapSeclet>();
    }

    std::vector<std::string> m_javaCalls;
};

}  // namespace vorn::test
