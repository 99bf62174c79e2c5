/*
 * Builds a sunbeam from two sprites placed directly on the map, a still glow and a ray swaying
 * above it. All the work happens in init: the ray's place is computed from the glow's, so the glow
 * must be positioned first.
 */
#include "Classes/objects/SunchineNode.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kGlowFrame[] = "sunchine_bg.png";
constexpr char kRayFrame[] = "sunchine_forground.png";
// The ray hangs from a point beyond the glow's top-right corner.
constexpr float kRayReach = 50;
constexpr float kSwayDegrees = 10;
constexpr float kSwaySeconds = 7;
constexpr float kSwayPause = 0.5f;

}  // namespace

SunchineNode* SunchineNode::createWithMap(eng::TMXTiledMap* map, eng::Point point) {
    return eng::createAutoreleased<SunchineNode>(map, point);
}

bool SunchineNode::init(eng::TMXTiledMap* map, eng::Point point) {
    if (!map || !eng::Node::init()) return false;
    m_map = map;
    m_sprite = eng::Sprite::createWithSpriteFrameName(kGlowFrame);
    m_sprite->setPosition(point);
    m_map->addChild(m_sprite, kSunchineZ);

    const eng::Rect glow = m_sprite->getBoundingBox();
    m_forgroundSprite = eng::Sprite::createWithSpriteFrameName(kRayFrame);
    // Anchored at its top-right corner, the ray turns about that point like a pendulum instead of
    // about its middle.
    m_forgroundSprite->setAnchorPoint(eng::Point(1, 1));
    // For a glow whose box ends at x 250 and y 180, the ray hangs from (300, 230).
    m_forgroundSprite->setPosition(glow.maxX() + kRayReach, glow.maxY() + kRayReach);
    m_map->addChild(m_forgroundSprite, kSunchineZ + 1);
    // The angles are absolute, so the sway does not drift. The first swing goes from the ray's
    // starting angle to 10 degrees; later ones cover the 20 degrees between 10 and -10. A round
    // takes 0.5 + 7 + 0.5 + 7 = 15 s.
    m_forgroundSprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(kSwayPause), eng::RotateTo::create(kSwaySeconds, kSwayDegrees),
         eng::DelayTime::create(kSwayPause), eng::RotateTo::create(kSwaySeconds, -kSwayDegrees)})));

    m_map->addChild(this);
    return true;
}
