// The first plays of chapter 1 bring each new item in with a burst of cloud: the shake on
// level 3, the heart on level 9, ice, the mystery tool and the black hole on level 12; the
// lessons bring the stone slots in the same way on levels 2 and 6.
#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/UI4LevelUp.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

// High enough to draw the cloud over the tools it uncovers.
constexpr int kBurstZ = 999999999;
// Used both for the slide of the older tools and for the wait between steps, so a cloud bursts
// just as the slide into the next place ends.
constexpr float kStep = 0.5f;
constexpr float kSlotDelay = 0.7f;

// Gives an empty size when the frame is missing. The stone reveals then still compute a position,
// while cloudBurst, which needs the same frame, shows nothing.
eng::Size burstSize() {
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName("yunbao01.png");
    return burst ? burst->getContentSize() : eng::Size();
}

}  // namespace

// Replays and other chapters get no reveal. The one-second wait comes on top of the delays inside
// each reveal.
void GameWorldScene::scheduleItemReveal() {
    if (m_chapter != 1 || !isFirstPlay()) return;
    switch (m_level) {
        case 3: runAfter(1.0f, [this] { daoju_visible(); }); break;
        case 9: runAfter(1.0f, [this] { daoju_visible2(); }); break;
        case 12: runAfter(1.0f, [this] { daoju_visible3(); }); break;
        default: break;
    }
}

// The wait is an action of the scene itself, so steps can be nested: a step may call runAfter
// again to queue the next one.
void GameWorldScene::runAfter(float seconds, std::function<void()> step) {
    runAction(eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))}));
}

void GameWorldScene::cloudBurst(eng::Point where) {
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName("yunbao01.png");
    eng::Animate* animate = AnimationEngine::sharedEngine()->getAnimateByName("yunbao_anim");
    // Both parts are checked before anything is added. Callers time their reveal separately, so a
    // missing cloud costs only the effect, not the tool.
    if (!burst || !animate) return;
    burst->setPosition(where);
    addChild(burst, kBurstZ);
    burst->runAction(eng::Sequence::create({animate, eng::RemoveSelf::create()}));
}

// The button and its count share one point, and either may be null without stopping the other from
// being shown.
void GameWorldScene::revealTool(eng::MenuItemSprite* item, eng::LabelAtlas* label, eng::Point where, bool enabled) {
    if (item) {
        item->setPosition(where);
        item->setVisible(true);
        item->setEnabled(enabled);
    }
    if (label) {
        label->setPosition(where);
        label->setVisible(true);
    }
}

// The tools already shown make room: each moves on to the next place, bouncing.
void GameWorldScene::shiftTool(eng::MenuItemSprite* item, eng::LabelAtlas* label, int toPlace) {
    const eng::Point where = toolPlace(toPlace);
    // The casts give button and label one common type, which the braced list needs for the loop.
    for (eng::Node* node : {static_cast<eng::Node*>(item), static_cast<eng::Node*>(label)})
        if (node) node->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(kStep, where)));
}

void GameWorldScene::daoju_visible() {
    cloudBurst(m_firstSlotPos);
    // Disabled until the lesson of this level lets the player use it.
    runAfter(kStep, [this] { revealTool(m_shakeItem, m_shakeCountLabel, m_firstSlotPos, false); });
}

// Counted from this call, the shake starts sliding at 0 s, the cloud bursts over the freed first
// slot at 0.5 s and the heart appears there at 1 s.
void GameWorldScene::daoju_visible2() {
    shiftTool(m_shakeItem, m_shakeCountLabel, 1);
    runAfter(kStep, [this] {
        cloudBurst(m_firstSlotPos);
        runAfter(kStep, [this] { revealTool(m_heartItem, m_heartCountLabel, m_firstSlotPos, true); });
    });
}

// Each step is nested in the one before, which fixes the order: slides at 0 s, cloud at 0.5 s, ice
// at 1 s, second cloud at 1.5 s, then the mystery tool and the black hole together at 2 s.
void GameWorldScene::daoju_visible3() {
    shiftTool(m_shakeItem, m_shakeCountLabel, 2);
    shiftTool(m_heartItem, m_heartCountLabel, 1);
    runAfter(kStep, [this] {
        cloudBurst(m_firstSlotPos);
        runAfter(kStep, [this] {
            revealTool(m_iceItem, m_iceCountLabel, m_firstSlotPos, true);
            const eng::Point fourth = toolPlace(kRandomPlace);
            // The point is captured by value because this step runs after the enclosing one has
            // returned and its locals are gone.
            runAfter(kStep, [this, fourth] {
                cloudBurst(fourth);
                runAfter(kStep, [this, fourth] {
                    revealTool(m_randomItem, m_randomCountLabel, fourth, true);
                    revealBlackHoleItem();
                });
            });
        });
    });
}

// The cloud is placed from the right edge by its own size: on a 480-wide view a 100 by 100 burst
// stands at x = 480 - 120 + 50 = 410 and y = 40. The slot id is read only when the delay ends,
// then copied to the shared Lid before the slot is drawn from it.
void GameWorldScene::stone_visible() {
    const eng::Size burst = burstSize();
    const float right = eng::Director::shared().getVisibleSize().width;
    cloudBurst(eng::Point(right - 1.2f * burst.width + 50, burst.height / 2.5f));
    runAfter(kSlotDelay, [this] {
        UI4LevelUp::Lid = profile().getIntByTag(ProfileKeys::kLeftSlot);  // the lesson has just filled it
        showSlot(kSlot1Tag, UI4LevelUp::Lid);
    });
}

// Works like stone_visible but for the right slot, further to the right: the same 100-wide burst
// on a 480-wide view stands at x = 480 - 50 = 430.
void GameWorldScene::stone_2_visible() {
    const eng::Size burst = burstSize();
    const float right = eng::Director::shared().getVisibleSize().width;
    cloudBurst(eng::Point(right - 0.5f * burst.width, burst.height / 2.5f));
    runAfter(kSlotDelay, [this] {
        UI4LevelUp::Rid = profile().getIntByTag(ProfileKeys::kRightSlot);
        showSlot(kSlot2Tag, UI4LevelUp::Rid);
    });
}
