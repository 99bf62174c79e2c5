/*
 * Runs the menu scene as a small step machine: a one-shot timer starts the per-frame update, which
 * builds the screens, drops the loading layer a frame later, and then compares `showWhich` with
 * m_shown on every frame. Other code switches screens only by writing the static `showWhich`;
 * nothing is called on this layer. Both screens stay built and are merely hidden, with their
 * touches off.
 */
#include "Classes/menus/GameUIManager.h"

#include "Classes/menus/LoadLayer.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/menus/PopLayer.h"
#include "Classes/menus/UI4LevelUpDone.h"
#include "Classes/menus/UIMapSeclet.h"
#include "Classes/shell/JavaServices.h"
#include "engine/ui/Widget.h"

int GameUIManager::showWhich = GameUIManager::kMapScreen;
int GameUIManager::eManger = 0;

namespace {

// Visibility and touch change together, on the layer and its widget tree alike, so that a hidden
// screen does not answer taps.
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
        // m_shown starts as kNoScreen, so the first frame that gets here already shows the
        // requested screen.
        if (m_shown != showWhich) showScreen(showWhich);
        break;
    }
}

// The order of the addScreen calls gives the screens their numbers: kUpgradeScreen is 0 and
// kMapScreen is 1.
void GameUIManager::createScreens() {
    UI4LevelUpDone* upgrade = UI4LevelUpDone::create();
    addScreen(upgrade, upgrade ? upgrade->getRootWidget() : nullptr);
    UIMapSeclet* map = UIMapSeclet::create();
    addScreen(map, map ? map->getRootWidget() : nullptr);
}

// A screen that could not be built keeps its place empty, so the other keeps its number.
void GameUIManager::addScreen(eng::Layer* screen, eng::Widget* root) {
    m_screens.emplace_back(screen);
    m_screenRoots.emplace_back(root);
    if (!screen) return;
    setScreenOn(screen, root, false);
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
    // Recorded before the lookup, so that a screen that is missing is tried once and not again on
    // every frame.
    m_shown = which;
    hideScreens();
    eng::Layer* screen = getScreen(which);
    // kNoScreen (3) lies outside the two places, so it ends here with everything hidden.
    if (!screen) return;
    setScreenOn(screen, m_screenRoots[which].get(), true);
    if (which == kMapScreen && eManger == kReopenRoleSelect) {
        PopLayer::getInstance()->popScene(PopLayer::kRoleSelect);
        // Cleared so that the role select opens once and not on each return to the map.
        eManger = 0;
    }
    // The upgrade screen stays alive while hidden, so its contents are brought up to date each
    // time it is shown.
    if (auto* upgrade = dynamic_cast<UI4LevelUpDone*>(screen)) {
        upgrade->updataCellMeg();
        upgrade->updateNoMoney();
        upgrade->updateManJi();
    }
}

void GameUIManager::keyBackClicked() {
    if (showWhich == kMapScreen) exitGame();
}
