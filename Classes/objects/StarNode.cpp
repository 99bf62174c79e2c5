/*
 * Puts a star sprite on a map and switches it between a slow idle turn and a short show when an
 * enemy starts. The node draws nothing itself: init adds both the sprite and the node to the map,
 * and the animations run on the sprite. The show ends by calling showNormalAnimation, so the star
 * falls back to idling without outside help.
 */
#include "Classes/objects/StarNode.h"

#include "Classes/shell/AnimationEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kStarImage[] = "start0.png";
constexpr char kRestingFrame[] = "star_rotate01.png";
constexpr char kTurnAnimation[] = "star_rotate_anim";
constexpr char kWaveAnimation[] = "star_wave_anim";
constexpr char kSpinAnimation[] = "star_xuanzhuan_anim";
constexpr float kRestSeconds = 2;
constexpr unsigned kStartPlays = 2;

}  // namespace

StarNode* StarNode::createWithMap(eng::TMXTiledMap* map, eng::Point point) {
    return eng::createAutoreleased<StarNode>(map, point);
}

bool StarNode::init(eng::TMXTiledMap* map, eng::Point point) {
    if (!map || !eng::Node::init()) return false;
    m_map = map;
    m_sprite = eng::Sprite::create(kStarImage);
    m_sprite->setPosition(point);
    // Added to the map rather than to this node, so the position is in map points and the z order
    // competes with the map's other children.
    m_map->addChild(m_sprite, kStarZ);
    m_map->addChild(this);
    return true;
}

void StarNode::showNormalAnimation() {
    eng::Animate* turn = AnimationEngine::sharedEngine()->getAnimateByName(kTurnAnimation);
    if (!turn) return;
    // Earlier actions are not stopped here, so a second call while the loop runs would put two
    // loops on the sprite.
    m_sprite->runAction(eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(kRestSeconds), turn})));
}

void StarNode::showEnemyStartAnimation() {
    // Clears the idle loop, which the closing step starts anew; without this the loops would pile
    // up with each start.
    m_sprite->stopAllActions();
    // Only a look: it draws from the looks' generator, so a map's stars never shift the level's rolls.
    const char* name = eng::random::looks().fraction() < 0.5 ? kWaveAnimation : kSpinAnimation;
    eng::FiniteTimeAction* rest = eng::CallFunc::create([this] {
        m_sprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(kRestingFrame));
        showNormalAnimation();
    });
    // The chosen clip plays twice before the closing step; when the clip is missing, that step
    // runs alone and the star goes straight back to idling.
    if (eng::Animate* play = AnimationEngine::sharedEngine()->getAnimateByName(name))
        m_sprite->runAction(eng::Sequence::create({eng::Repeat::create(play, kStartPlays), rest}));
    else
        m_sprite->runAction(rest);
}
