#include "Classes/menus/GameUIManager.h"

#include "Classes/menus/LoadLayer.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/menus/PopLayer.h"
#include "Classes/menus/UIMapSeclet.h"
#include "Classes/shell/JavaServices.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

int GameUIManager::showWhich = GameUIManager::kMapScreen;
int GameUIManager::eManger = 0;

namespace {

constexpr int kReopenRoleSelect = 2;

void setScreenOn(eng::Layer* screen, eng::Widget* root, bool on) {
    screen->setVisible(on);
    screen->setTouchEnabled(on);
    if (!root) return;
    root->setVisible(on);
    eng::setTouchEnabledRecursively(root, on);
}

}  // namespace

bool GameUIManager::init() {
    if (!eng::Layer::init()) return false;
    MenuScreens::fitToWindow(this);
    if (LoadLayer* loading = LoadLayer::create()) addChild(loading, kLoadLayerZ, kLoadLayerTag);
    setKeypadEnabled(true);
    scheduleOnce(&GameUIManager::updateOne, kLoadSeconds);
    return true;
}

GameUIManager::~GameUIManager() { showWhich = kNoScreen; }

void GameUIManager::updateOne(float) { scheduleUpdate(); }

void GameUIManager::update(float) {
    switch (m_step) {
    case 0:
        createScreens();
        m_step = 1;
        break;
    case 1:
        m_step = 2;
        removeChildByTag(kLoadLayerTag, true);
        break;
    default:
        if (m_shown != showWhich) showScreen(showWhich);
        break;
    }
}

void GameUIManager::createScreens() {
    // The weapon-upgrade screen comes with its own work; until then its place stays empty.
    m_screens.emplace_back(nullptr);
    m_screenRoots.emplace_back(nullptr);
    UIMapSeclet* map = UIMapSeclet::create();
    if (map) addScreen(map, map->getRootWidget());
}

void GameUIManager::addScreen(eng::Layer* screen, eng::Widget* root) {
    setScreenOn(screen, root, false);
    m_screens.emplace_back(screen);
    m_screenRoots.emplace_back(root);
    addChild(screen);
}

eng::Layer* GameUIManager::getScreen(int which) const {
    return which >= 0 && which < static_cast<int>(m_screens.size()) ? m_screens[which].get() : nullptr;
}

void GameUIManager::hideScreens() {
    for (std::size_t i = 0; i < m_screens.size(); ++i)
        if (m_screens[i]) setScreenOn(m_screens[i].get(), m_screenRoots[i].get(), false);
}

void GameUIManager::showScreen(int which) {
    m_shown = which;
    hideScreens();
    eng::Layer* screen = getScreen(which);
    if (!screen) {
        if (which == kUpgradeScreen) eng::logOnce("menu scene: the weapon-upgrade screen is not in the game yet");
        return;
    }
    setScreenOn(screen, m_screenRoots[which].get(), true);
    if (which == kMapScreen && eManger == kReopenRoleSelect) {
        PopLayer::getInstance()->popScene(PopLayer::kRoleSelect);
        eManger = 0;
    }
}

void GameUIManager::keyBackClicked() {
    if (showWhich == kMapScreen) exitGame();
}
