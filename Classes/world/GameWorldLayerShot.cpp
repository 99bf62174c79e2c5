// The level world's slingshot: its set-up and the touches the field hands it.

#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr int kSpringBaseZ = 222;

}  // namespace

void GameWorldLayer::init_springBase() {
    m_springBase = SpringBase::createWithImageName(m_tiledMap.get(), m_world.get(), m_groundBody, this);
    if (m_springBase) m_tiledMap->addChild(m_springBase.get(), kSpringBaseZ);
}

bool GameWorldLayer::onTouchBegan(eng::Touch* touch) {
    return m_isCanTouch && m_springBase && m_springBase->touchBegan(touch);
}

void GameWorldLayer::onTouchMoved(eng::Touch* touch) {
    if (m_springBase) m_springBase->touchMoved(touch);
}

void GameWorldLayer::onTouchEnded(eng::Touch* touch) {
    if (m_springBase) m_springBase->touchEnded(touch);
}

void GameWorldLayer::onTouchCancelled(eng::Touch* touch) {
    if (m_springBase) m_springBase->touchCancelled(touch);
}
