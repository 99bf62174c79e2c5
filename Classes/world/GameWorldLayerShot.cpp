// The level world's slingshot: its set-up and the touches the field hands it.

#include <cmath>

#include "Classes/enemy/Enemy.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr int kSpringBaseZ = 222;

}  // namespace

void GameWorldLayer::init_springBase() {
    m_springBase = SpringBase::createWithImageName(m_tiledMap.get(), m_world.get(), m_groundBody, this);
    if (m_springBase) m_tiledMap->addChild(m_springBase.get(), kSpringBaseZ);
}

bool GameWorldLayer::onTouchBegan(eng::Touch* touch) {
    m_cardTap.reset();
    if (!m_isCanTouch) return false;
    if (m_springBase && m_springBase->touchBegan(touch)) return true;
    // A touch beside the slingshot on an enemy is held: if it ends as a tap, not a stroke (an
    // ink blot being wiped), the enemy's kind may show its card. Nothing below the field wants it.
    Enemy* enemy = enemyUnder(touch->getLocation());
    if (!enemy || !m_gameWorldScene) return false;
    m_cardTap = CardTap{enemy->getEnemyDATA().id, touch->getLocation()};
    return true;
}

Enemy* GameWorldLayer::enemyUnder(eng::Point screenPoint) const {
    for (unsigned i = 0; i < m_enemyArray->count(); ++i) {
        Enemy* enemy = m_enemyArray->objectAtIndexAs<Enemy>(i);
        eng::Sprite* sprite = enemy->getMySprite();
        if (!sprite || !sprite->isVisible() || sprite->getOpacity() == 0 || !sprite->getParent()) continue;
        const eng::Point local = sprite->getParent()->convertToNodeSpace(screenPoint);
        if (sprite->getBoundingBox().containsPoint(local)) return enemy;
    }
    return nullptr;
}

void GameWorldLayer::onTouchMoved(eng::Touch* touch) {
    if (!m_cardTap && m_springBase) m_springBase->touchMoved(touch);
}

void GameWorldLayer::onTouchEnded(eng::Touch* touch) {
    if (!m_cardTap) {
        if (m_springBase) m_springBase->touchEnded(touch);
        return;
    }
    const CardTap tap = *m_cardTap;
    m_cardTap.reset();
    const eng::Point moved = touch->getLocation() - tap.at;
    if (std::hypot(moved.x, moved.y) <= kLongestTap && m_gameWorldScene)
        m_gameWorldScene->showEnemyCardOnce(tap.enemyId);
}

// A touch taken away is no tap on an enemy, and on the slingshot it fires nothing.
void GameWorldLayer::onTouchCancelled(eng::Touch* touch) {
    if (m_cardTap) m_cardTap.reset();
    else if (m_springBase) m_springBase->touchCancelled(touch);
}
