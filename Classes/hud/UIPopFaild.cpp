/*
 * Builds the fail popup from its layout, fills in the chapter and level numbers and starts the
 * title and light animations. Button taps are gated by a condition given in init and end in
 * onButton, which restarts the level, opens the role select or asks about going back to the menus.
 * The gate is closed for good once retry is chosen, and for as long as the back question is open.
 */
#include "Classes/hud/UIPopFaild.h"

#include <string>

#include "Classes/hud/PopupLayout.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kRestartLevel = 0;
constexpr float kTitleWait = 1.0f;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

}  // namespace

bool UIPopFaild::init() {
    if (!eng::Layer::init()) return false;
    m_rootWidget = PopupLayout::load(this, kLayout, m_uiLayer);
    if (!m_rootWidget) return false;  // logged by the reader

    // Just the first tag, 112, is handed over while onButton tells 112, 113 and 114 apart, so the
    // names must stay in the order retry, roles, menus.
    m_buttons = PopupLayout::bindButtons(
        m_rootWidget, kLayout, {"Button_chongxin", "Button_lv", "Button_zhucaidan"}, kRetryTag,
        [this](int tag) { onButton(tag); }, [this](int) { return m_isReady && !PopupLayout::isAsking(this); });
    showLevelNumbers();
    dropTitle();
    scheduleUpdate();
    return true;
}

void UIPopFaild::showLevelNumbers() {
    const std::pair<const char*, ProfileKeys::IntKey> numbers[] = {
        {"LabelAtlas_guanqiashuzi_0", ProfileKeys::kSceneNumber},
        {"LabelAtlas_guanqiashuzi", ProfileKeys::kGameNumber},
    };
    for (const auto& [name, key] : numbers)
        if (auto* label = eng::findWidgetAs<eng::LabelAtlasWidget>(m_rootWidget, name))
            label->setStringValue(std::to_string(profile().getIntByTag(key)));
}

// The title waits above the screen, drops with a bounce after 1 s, and its lights come on 1 s
// after that.
void UIPopFaild::dropTitle() {
    m_lights[0] = eng::findWidget(m_rootWidget, "ImageView_dgL");
    m_lights[1] = eng::findWidget(m_rootWidget, "ImageView_dgR");
    for (eng::Widget* light : m_lights)
        if (light) light->setVisible(false);
    m_title = eng::findWidget(m_rootWidget, "ImageView_shibai");
    if (m_title) {
        // The layout's own place is saved before the title is lifted to y 800, so that the drop
        // ends exactly there; x is kept, which makes the fall vertical.
        m_titlePosition = m_title->getPosition();
        m_title->setPosition(m_titlePosition.x, 800);
        m_title->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kTitleWait), eng::EaseBounceOut::create(eng::MoveTo::create(1.5f, m_titlePosition))}));
    }
    // Counted from the opening, the title falls from 1 s to 2.5 s and the lights come on at 2 s,
    // while it is still settling.
    runAction(eng::Sequence::create({eng::DelayTime::create(2 * kTitleWait), eng::CallFunc::create([this] {
                                         for (eng::Widget* light : m_lights)
                                             if (light) light->setVisible(true);
                                     })}));
}

void UIPopFaild::update(float) {
    // Checked every frame, so the widgets return by themselves once the question is gone.
    if (m_uiLayer) m_uiLayer->setVisible(!PopupLayout::isAsking(this));
}

void UIPopFaild::onButton(int tag) {
    switch (tag) {
        case kRetryTag:
            // Cleared before leaving, so a second tap on a button is refused.
            m_isReady = false;
            PopupLayout::leaveFor(kRestartLevel);
            break;
        case kRolesTag:
            PopupLayout::openRoleSelect();
            break;
        case kMenuTag:
            PopupLayout::askBackToMenus(this);
            break;
        default:
            break;
    }
}
