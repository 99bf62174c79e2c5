/*
 * Dims the screen around one bright circle, moves a hand over the spot and, once the light has
 * closed in, unlocks the input the lesson is about. Creation runs through initWithTag to
 * showEvent, which builds shade, hand and caption from the stored GuideInfo; the end of the
 * shrinking calls runFollowUp, which posts the notification for that lesson type. The bird lesson
 * instead waits and then takes itself down, unlocking everything at once. The halt and release
 * methods act on the enemy array and on the fireballs in the map, so that both stop and go on
 * together.
 */
#include "Classes/hud/GuideLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/enemy/Enemy.h"
#include "Classes/enemy/EnemyBullet.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/KnownCast.h"
#include "engine/base/String.h"
#include "engine/core/ColorLayer.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr unsigned char kShadeOpacity = 110;
// Far enough that the shade covers the whole 480×800 screen from any centre on it.
constexpr float kShadeReach = 1000;
constexpr float kShrinkFrom = 10;
// The hand and caption lie above the tap ring at kTapZ, and all of them above the shade, which is
// added without a z of its own.
constexpr int kHandZ = 33;
// A tapping hand's fingertip rests this far from the middle of the control it points at (about
// half a button), and presses this much nearer.
constexpr float kFingerReach = 32;
constexpr float kTapPress = 10;
constexpr int kTapZ = 20;
constexpr float kTapFrameSeconds = 0.2f;
constexpr float kReleaseGapSeconds = 2.0f;

// Types without a picture here, the tool and stone slot lessons among them, get null, and
// addCaption then adds nothing.
const char* captionOf(int type) {
    switch (type) {
        case 0: return "guide/pulltext.png";
        case 1: return "guide/pullholdtext.png";
        case 4: return "guide/birdtext.png";
        case 5: return "guide/inktext.png";
        default: return nullptr;
    }
}

void post(const char* name) { eng::NotificationCenter::shared().postNotification(name, eng::String::create(" ")); }

// A dark square whose middle is a see-through disc of `radius`, its rim softened over a pixel.
eng::Sprite* holeSprite(float radius) {
    // Rounded up to whole pixels and at least 2, so even a zero radius gives a texture. A radius
    // of 60.3 needs 120.6 pixels and gets 121.
    const int side = std::max(2, static_cast<int>(std::ceil(2 * radius)));
    eng::Texture2D* texture = eng::Texture2D::createBlank(side, side);
    if (!texture) return nullptr;
    const float middle = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre, hence the half, so the disc comes out symmetrical
            // for odd and even sides.
            const float distance = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            // Runs from 0 to 1 across one pixel at the rim: with a radius of 120, a distance of
            // 119.5 gives 0, 120 gives 0.5 and 120.5 gives 1.
            const float cover = std::clamp(distance - radius + 0.5f, 0.0f, 1.0f);
            texture->setPixelAt(x, y, eng::Color4B{0, 0, 0, static_cast<unsigned char>(kShadeOpacity * cover)});
        }
    }
    texture->markChanged();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    // Takes back the rounding up, so the square is exactly 2 * radius wide and meets the bands
    // around it without a gap or an overlap.
    if (sprite) sprite->setScale(2 * radius / side);
    return sprite;
}

// x and y are the band's lower left corner, relative to the middle of the circle.
void addBand(eng::Node* shade, float x, float y, float width, float height) {
    eng::ColorLayer* band = eng::ColorLayer::create(eng::Color4B{0, 0, 0, kShadeOpacity}, width, height);
    band->setPosition(x, y);
    shade->addChild(band);
}

// The index counts only the entries that really are enemies, so it has no gaps;
// releaseEnemiesOneByOne builds its delays on that.
template <class Each>
void forEachLiveEnemy(GameWorldLayer* world, Each each) {
    if (!world || !world->getEnemyArray()) return;
    const eng::Array& enemies = *world->getEnemyArray();
    int index = 0;
    for (std::size_t i = 0; i < enemies.count(); ++i)
        if (auto* enemy = enemies.objectAtIndexAs<Enemy>(i)) each(enemy, index++);
}

// Fireballs fly in the map beside the enemies.
template <class Each>
void forEachFireball(GameWorldLayer* world, Each each) {
    eng::Node* map = world ? world->getTiledMap() : nullptr;
    if (!map) return;
    for (eng::Node* child : map->getChildren())
        if (auto* fireball = eng::knownCast<EnemyBullet>(child)) each(fireball);
}

}  // namespace

GuideLayer* GuideLayer::createLayer(const GuideInfo& info) {
    GuideLayer* layer = eng::createAutoreleased<GuideLayer>();
    if (!layer || !layer->initWithTag(info)) return nullptr;
    return layer;
}

bool GuideLayer::initWithTag(const GuideInfo& info) {
    if (!eng::Layer::init()) return false;
    // Must be stored before showEvent, since the shade, hand and caption all read it.
    m_info = info;
    // addHand later takes this width as the limit that keeps the hand on screen.
    setContentSize(eng::Size(480, 800));
    showEvent();
    return true;
}

// The shade is one node around the circle: the disc's square and four bands out to the screen's
// edges, so shrinking the node from ten times its size closes the light onto the spot.
eng::Node* GuideLayer::makeShade() {
    eng::Node* shade = eng::Node::create();
    const float r = m_info.radius;
    if (eng::Sprite* hole = holeSprite(r)) shade->addChild(hole);
    // The side bands take the full height and the other two only the column between them. With a
    // radius of 120 the left one covers x from -1000 to -120, and the upper one x from -120 to
    // 120. The bands are translucent, so an overlap would show as a darker patch.
    addBand(shade, -kShadeReach, -kShadeReach, kShadeReach - r, 2 * kShadeReach);
    addBand(shade, r, -kShadeReach, kShadeReach - r, 2 * kShadeReach);
    addBand(shade, -r, r, 2 * r, kShadeReach - r);
    addBand(shade, -r, -kShadeReach, 2 * r, kShadeReach - r);
    // The children are laid out around the node's origin, so placing that origin on the spot makes
    // the scaling close in on it.
    shade->setPosition(m_info.centre);
    return shade;
}

// The hand and caption appear at once, but runFollowUp waits for the end of the shrinking, so the
// lesson's input is not unlocked while the light is still moving.
void GuideLayer::showEvent() {
    eng::Node* shade = makeShade();
    addChild(shade);
    shade->setScale(kShrinkFrom);
    shade->runAction(eng::Sequence::create({
        eng::ScaleTo::create(kShrinkSeconds, 1),
        eng::CallFunc::create([this] { runFollowUp(); }),
    }));
    addHand();
    addCaption();
}

void GuideLayer::addHand() {
    if (m_info.type == 4) return;  // the birds are watched, not tapped
    m_hand = eng::Sprite::create("guide/guide_hand.png");
    if (!m_hand) return;
    addChild(m_hand, kHandZ);
    const eng::Point c = m_info.centre;
    eng::ActionInterval* path = nullptr;
    switch (m_info.type) {
        case 0:
        case 1: {
            const eng::Point top(c.x, c.y - m_hand->getContentSize().height / 2);
            // Remembered as the end of the pull, 100 points below the start, because
            // showHandEffecs places its ring there.
            m_handLowest = top - eng::Point(0, 100);
            m_hand->setPosition(top);
            if (m_info.type == 0) {
                path = eng::Sequence::create({eng::MoveTo::create(1.0f, m_handLowest), eng::MoveTo::create(1.0f, top)});
            } else {
                // Pull and hold differs from a plain pull by the ring and the half-second rest at
                // the lowest point before the hand goes back up.
                path = eng::Sequence::create({eng::MoveTo::create(1.0f, m_handLowest),
                                              eng::CallFunc::create([this] { showHandEffecs(); }),
                                              eng::DelayTime::create(0.5f), eng::MoveTo::create(1.0f, top)});
            }
            break;
        }
        // The ink lesson wipes from side to side: 50 points either way from the centre, half a
        // second per stroke.
        case 5: {
            const eng::Point left = c - eng::Point(50, 0);
            m_handLowest = left;
            m_hand->setPosition(left);
            path = eng::Sequence::create({eng::MoveTo::create(0.5f, c + eng::Point(50, 0)), eng::MoveTo::create(0.5f, left)});
            break;
        }
        default: {
            // The hand hangs below the control, its fingertip at the control's lower edge, and
            // taps up at it; near the screen's foot it hangs above, pointing down. It keeps
            // inside the screen's sides.
            const eng::Size hand = m_hand->getContentSize();
            // Distance from the control's centre to the hand's centre. For a hand 100 high it is
            // 32 + 50 = 82. A control at y = 60 would put the hand's lower edge at 60 - 82 - 50 =
            // -72, off the screen, so the hand flips and rests at y = 142, pressing down to 132.
            const float reach = kFingerReach + hand.height / 2;
            const bool above = c.y - reach - hand.height / 2 < 0;
            m_hand->setFlipY(above);
            // The inner max keeps the upper limit from falling below the lower one when the hand
            // is wider than the layer; std::clamp is undefined for limits in the wrong order.
            const float x = std::clamp(c.x, hand.width / 2, std::max(hand.width / 2, getContentSize().width - hand.width / 2));
            const eng::Point rest(x, c.y + (above ? reach : -reach));
            const eng::Point press = rest + eng::Point(0, above ? -kTapPress : kTapPress);
            m_handLowest = press;
            m_hand->setPosition(rest);
            path = eng::Sequence::create({eng::MoveTo::create(0.5f, press), eng::MoveTo::create(0.5f, rest)});
            break;
        }
    }
    // Each path ends where the hand was first placed, so the loop repeats without a jump.
    m_hand->runAction(eng::RepeatForever::create(path));
}

void GuideLayer::addCaption() {
    const char* name = captionOf(m_info.type);
    if (!name) return;
    eng::Sprite* caption = eng::Sprite::create(name);
    if (!caption) return;
    const float height = caption->getContentSize().height;
    // Normally two caption heights above the centre, unless the floor is higher. With a height of
    // 40, a centre at y = 300 and a floor of 400, the choice is between 380 and 420; 420 wins and
    // the lower edge rests on 400.
    caption->setPosition(m_info.centre.x, std::max(m_info.centre.y + 2 * height, m_info.captionFloor + height / 2));
    addChild(caption, kHandZ);
}

// Called once, when the light has closed in. Each lesson unlocks only its own kind of input; the
// bird lesson unlocks nothing yet and starts its timer instead.
void GuideLayer::runFollowUp() {
    switch (m_info.type) {
        case 0:
        case 1: canPull(); break;
        case 2: canClickTools(); break;
        case 3:
        case 6: canClick(); break;
        case 4:
            runAction(eng::Sequence::create({eng::DelayTime::create(kBirdLessonSeconds),
                                             eng::CallFunc::create([this] { endBirdLesson(); })}));
            break;
        default: break;  // the ink lesson ends when the ink is gone
    }
}

// The removal comes last because it may destroy this layer, and canAll still has to run on it.
void GuideLayer::endBirdLesson() {
    setGuidTagVF();
    canAll();
    deleteGuidTag();
}

void GuideLayer::canPull() { post(msg::cantouch); }
void GuideLayer::canClick() { post(msg::ItemEnableOK); }
void GuideLayer::canClickTools() { post(msg::guid3); }

// Gives back everything at once, whichever lesson is showing. The two notifications go out even
// without a scene; the shake button, the world's touches and the halted enemies need the scene and
// its world.
void GuideLayer::canAll() {
    post(msg::cantouch);
    post(msg::ItemEnableOK);
    GameWorldScene* scene = GameWorldScene::g_GameWorldScene;
    if (!scene) return;
    scene->setShakeButtonEnabled(true);
    if (GameWorldLayer* world = scene->getWorldLayer()) {
        world->setCanTouch(true);
        releaseEnemies(world);
    }
}

void GuideLayer::setGuidTagVF() { setVisible(false); }

void GuideLayer::deleteGuidTag() {
    // The flag is static on the scene, so it outlives this layer. It is set before the removal,
    // after which no member may be touched.
    GameWorldScene::g_isCanTouchBtn = true;
    removeFromParentAndCleanup(true);
}

// Plays three frames of 0.2 s each at the hand's lowest point, so the ring lasts 0.6 s, slightly
// longer than the hand's rest. The hand's round takes 2.5 s, so one ring is gone before the next
// begins.
void GuideLayer::showHandEffecs() {
    eng::Animation* animation = eng::Animation::create();
    for (const char* name : {"guide/guidehand_click1.png", "guide/guidehand_click2.png", "guide/guidehand_click3.png"})
        animation->addSpriteFrame(eng::SpriteFrame::createWithFile(name));
    if (animation->getFrameCount() == 0) return;
    animation->setDelayPerUnit(kTapFrameSeconds);
    eng::Sprite* ring = eng::Sprite::create();
    ring->setPosition(m_handLowest + eng::Point(0, 20));
    addChild(ring, kTapZ);
    // The ring runs the sequence itself and removes itself at the end, so the layer keeps no
    // pointer to it and rings do not pile up.
    ring->runAction(eng::Sequence::create({eng::Animate::create(animation),
                                           eng::CallFunc::create([ring] { ring->removeFromParentAndCleanup(true); })}));
}

// The fireballs need their own pass because they are children of the map and not entries of the
// enemy array. Either release method undoes this.
void GuideLayer::haltEnemies(GameWorldLayer* world) {
    forEachLiveEnemy(world, [](Enemy* enemy, int) { enemy->halt(); });
    forEachFireball(world, [](EnemyBullet* fireball) { fireball->halt(); });
}

// Lets all go on in the same moment, as canAll needs when a lesson ends.
void GuideLayer::releaseEnemies(GameWorldLayer* world) {
    forEachLiveEnemy(world, [](Enemy* enemy, int) { enemy->resetEnemy(); });
    forEachFireball(world, [](EnemyBullet* fireball) { fireball->goOn(); });
}

// Fireballs go on at once, while the enemies follow 2 s apart in array order: the first after 0 s,
// the second after 2 s, the third after 4 s.
void GuideLayer::releaseEnemiesOneByOne(GameWorldLayer* world) {
    forEachFireball(world, [](EnemyBullet* fireball) { fireball->goOn(); });
    forEachLiveEnemy(world, [](Enemy* enemy, int index) {
        // The wait runs as the enemy's own action and captures nothing of this layer, so taking
        // the lesson down does not cut it short.
        enemy->runAction(eng::Sequence::create({eng::DelayTime::create(kReleaseGapSeconds * index),
                                                eng::CallFunc::create([enemy] { enemy->resetEnemy(); })}));
    });
}
