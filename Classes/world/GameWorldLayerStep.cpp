// The frame step of the level world and its reactions to hits, shakes and the accelerometer.
// Nothing here destroys a body: whatever dies has its body queued, and the queue is flushed at
// the start of the next frame, before the physics step.

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <string>
#include <vector>

#include "Classes/enemy/Enemy.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/BodySpriteStep.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/MyContractListener.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

// Drives one frame of the level and turns physics contacts into damage. The physics step leaves
// its contacts in m_contactListener; once the sprites have been moved to their bodies, the
// contacts are read, sorted by the target's kind and sent to the prop or enemy path, and then it
// is settled whether the stone flies on or is used up. Messages and accelerometer samples arrive
// outside that chain and act on the same enemies, Vorn and touch flags. An entity is marked before
// its body is queued, so several contacts in one step do not destroy it twice.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
// The z order is this base minus the enemy's y: at y 300 it is 99700, at y 500 it is 99500, so the
// second is drawn behind the first.
constexpr int kDepthBase = 100000;
constexpr int kComboTag = 777;
constexpr int kComboZ = 99999999;
constexpr int kFlashZ = 11;
constexpr float kShakeStepSeconds = 0.08f;
constexpr float kShakeAmplitudeStep = 5;

// Relies on the enemy kinds lying side by side in the enum: a kind added between these two counts
// as an enemy.
bool isEnemyTarget(int kind) { return kind >= USERINFO_ENEMY_NORMAL && kind <= USERINFO_ENEMY_GOLD; }
bool isPropTarget(int kind) {
    return kind == USERINFO_PROP || kind == USERINFO_WALL || kind == USERINFO_BIRD || kind == USERINFO_ROLLING_LOG;
}
// Here too the enum's order matters: the skills from BULLET_SKILL_TOUSHE to
// BULLET_SKILL_CHUANTOU_CHIXU pierce, and BULLET_SKILL_FANWEI is added by name.
bool piercesOn(int skill) { return skill == BULLET_SKILL_FANWEI || (skill >= BULLET_SKILL_TOUSHE && skill <= BULLET_SKILL_CHUANTOU_CHIXU); }

// The slingshot marks a charged stone's sprite; its hits on props and walls count twice.
bool isCharged(GearEnity& stone) {
    // The mark is the text "true" in a dictionary hung on the sprite. A stone without a sprite or
    // without that dictionary counts as uncharged.
    eng::Sprite* sprite = stone.getBindSprite();
    const auto* marks = sprite ? dynamic_cast<const eng::Dictionary*>(sprite->getUserObject()) : nullptr;
    return marks && marks->stringForKey("isDouble") == "true";
}

// How far the first swing goes to either side, in points. An unknown kind gives 0, which moves the
// layer nowhere.
int shakeAmplitude(const std::string& kind) {
    if (kind == "shoot_shake") return 20;
    if (kind == "tool_shake") return 40;
    if (kind == "wall_shake") return 10;
    return 0;
}

}  // namespace

void GameWorldLayer::update(float dt) {
    // Lower enemies draw in front of the ones behind them. A level whose enemy picture is
    // missing has no batch, and no enemies either.
    if (m_enemyBatch)
        for (eng::Node* enemy : std::vector<eng::Node*>(m_enemyBatch->getChildren()))
            enemy->setZOrder(static_cast<int>(kDepthBase - enemy->getPositionY()));
    destoryCollistionVector();
    m_world->step(dt, kVelocityIterations, kPositionIterations);
    // Sprites are moved to their bodies before the hits are handled, so bursts and combo counts
    // appear where things are after this step.
    BodySpriteStep::run(*m_world, m_tiledMap->getContentSize());
    collistionLogic();
    // Runs after the hits, so an enemy that a stone has just killed is already dead and is not
    // swallowed and counted a second time.
    swallowIntoBlackHole();
}

void GameWorldLayer::destoryCollistionVector() { m_world->destroyQueuedBodies(); }

// Queues the body and does not destroy it at once, so later contacts of the same frame can still
// reach the entity through it.
void GameWorldLayer::pushDestoryBodyToVector(b2Body* body) {
    eng::logInfo("level world: body queued for destruction");
    m_world->destroyBody(body);
}

void GameWorldLayer::collistionLogic() {
    // A copy: what a hit sets off (a wave ending, a win) must not change the list being read.
    const std::vector<MyContract> contacts = m_contactListener->getContacts();
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        // A contact may lack a fixture, and a body may have no entity linked to it. Such a record
        // is skipped, since a hit needs both a target and a stone.
        b2Body* targetBody = contacts[i].targetFixture ? contacts[i].targetFixture->GetBody() : nullptr;
        b2Body* stoneBody = contacts[i].stoneFixture ? contacts[i].stoneFixture->GetBody() : nullptr;
        GearEnity* target = targetBody ? GearEnityLink::of(*targetBody) : nullptr;
        GearEnity* stone = stoneBody ? GearEnityLink::of(*stoneBody) : nullptr;
        if (!target || !stone) continue;
        // The last field is true for the final record of the whole list: with three contacts, just
        // the third has it. consumeStone depends on it.
        const StoneHit hit{*target, *targetBody, target->getUserInfo().kind, *stone, *stoneBody, stone->getUserInfo(),
                           i + 1 == contacts.size()};
        if (isPropTarget(hit.kind)) {
            hitProp(hit);
            // A rolling log uses up the stone whatever its skill, so even a piercing stone stops
            // there.
            if (hit.kind == USERINFO_ROLLING_LOG)
                consumeStone(hit);
            else
                followUp(hit);
        } else if (isEnemyTarget(hit.kind) || hit.kind == USERINFO_ENEMY_BULLET) {
            // A target that cannot be shot yet takes no damage. followUp still runs, but
            // consumeStone makes the same test, so an ordinary stone is not used up on it.
            if (target->getCanShoot()) hitEnemy(hit);
            followUp(hit);
        }
    }
    // Without this the same contacts would be handled again in the next frame.
    m_contactListener->clearContacts();
}

// A wall shows its burst even when it is already dead, other props just while they live. Damage,
// removal and counting then go ahead for a living target alone.
void GameWorldLayer::hitProp(const StoneHit& hit) {
    GearEnity& target = hit.target;
    const bool wall = hit.kind == USERINFO_WALL;
    if (wall || !target.isDead()) showPropHit(target, wall);
    if (target.isDead()) return;
    const BulletInfo& bullet = hit.stoneInfo.bulletInfo;
    // A charged stone of damage 30 takes 60 here; hitEnemy uses the plain 30.
    const int damage = isCharged(hit.stone) ? 2 * bullet.damage : bullet.damage;
    target.DamageD(damage, getDamageType(bullet.skill), bullet.buf_time);
    // A prop that survives stops here, and so does one whose destruction has already been queued,
    // which keeps the counters below from rising twice for it.
    if (!target.isDead() || !target.markDestroyQueued()) return;
    m_gearArray->removeObject(&target);
    pushDestoryBodyToVector(&hit.targetBody);
    if (target.getBindSprite()) target.destory();
    const std::string name = target.getUserInfo().name;
    if (name == "liwu") ++m_liwuBroken;
    else if (name == "wall") ++m_wallBroken;
    else if (name == "bird") ++m_birdKilled;
    else if (name == "feiji") ++m_feijiBroken;
    // Birds and rolling logs do not count towards clearing the level's props.
    if (hit.kind == USERINFO_BIRD || hit.kind == USERINFO_ROLLING_LOG) return;
    // The scene is told at the moment the count reaches 0: with 12 props, that is on the twelfth
    // break. Later decrements go below 0 and do not tell it again.
    if (--m_collactorLeft == 0 && m_gameWorldScene) m_gameWorldScene->collactor_clear_up();
}

// The burst plays on the map just above the prop, upside down like the flying stone.
void GameWorldLayer::showPropHit(GearEnity& target, bool wall) {
    eng::Sprite* at = target.getBindSprite();
    if (!at) return;
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName(wall ? "danzha01.png" : "gear_attacked01.png");
    eng::Animate* play = AnimationEngine::sharedEngine()->getAnimateByName(wall ? "danzha_anim" : "gear_attack_anim");
    // The burst is decoration: if its picture or animation is missing it is left out, and the hit
    // still does its damage.
    if (!burst || !play) return;
    burst->setPosition(at->getPosition());
    burst->setFlipY(true);
    m_tiledMap->addChild(burst, at->getZOrder() + 1);
    // kill_sprite takes the burst off the map once the animation has played through.
    burst->runAction(eng::Sequence::create({play, eng::CallFuncN::create([this](eng::Node* node) { kill_sprite(node); })}));
}

// Damages a living target and, if that kills it, starts its death once. Enemy bullets come this
// way too but raise their own counter, so m_killCount is not inflated by them.
void GameWorldLayer::hitEnemy(const StoneHit& hit) {
    GearEnity& target = hit.target;
    const BulletInfo& bullet = hit.stoneInfo.bulletInfo;
    if (!target.isDead()) target.DamageD(bullet.damage, getDamageType(bullet.skill), bullet.buf_time);
    if (!target.isDead() || !target.markDestroyQueued()) return;
    // The killing stone's data is handed over before destory, so it is in place when the death
    // begins.
    target.setBullectUserInfo(hit.stoneInfo);
    target.destory();
    pushDestoryBodyToVector(&hit.targetBody);
    if (hit.kind == USERINFO_ENEMY_BULLET)
        ++m_bulletKilled;
    else
        ++m_killCount;
}

// A wall leads to pierce whatever the skill, so an ordinary stone is not used up by it either.
void GameWorldLayer::followUp(const StoneHit& hit) {
    if (piercesOn(hit.stoneInfo.bulletInfo.skill) || hit.kind == USERINFO_WALL)
        pierce(hit);
    else
        consumeStone(hit);
}

// A stone that goes through enemies counts the walking ones it has passed; off a wall it flies on.
void GameWorldLayer::pierce(const StoneHit& hit) {
    const auto* enemy = dynamic_cast<const Enemy*>(&hit.target);
    // Anything but a walking enemy leaves the number as it was, and the stone flies on.
    if (!isEnemyTarget(hit.kind) || !enemy || !enemy->isMoving() || !hit.stone.getBindSprite()) return;
    // A stone with attackNum 0 gets 1 here, which display_attack_num does not show; from 2 on the
    // number appears. chang_attack_num passes the new count to the stone, so it can build up from
    // one enemy to the next.
    const int count = hit.stoneInfo.bulletInfo.attackNum + 1;
    display_attack_num(count, hit.stone.getBindSprite()->getPosition());
    hit.stone.chang_attack_num(count);
    if (hit.stoneInfo.bulletInfo.bufeffect == "chuantou")
        eng::NotificationCenter::shared().postNotification(msg::changeNum, eng::String::create(std::to_string(count)));
}

// Only the last record of a step uses the stone up, so one that touched several targets at once
// hurts them all and goes once.
void GameWorldLayer::consumeStone(const StoneHit& hit) {
    if (!hit.isLast || !hit.target.getCanShoot()) return;
    // Counts stones used up on a target, not targets hit: one stone that strikes three enemies in
    // a step adds 1.
    ++gNumMingZhong;
    hit.stone.destory();
    pushDestoryBodyToVector(&hit.stoneBody);
}

void GameWorldLayer::display_attack_num(int count, eng::Point point) {
    if (count <= 1) return;
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    // The profile flag is set as soon as the first combo is seen, so the banner that explains
    // combos slides in once for this profile and not once per level.
    if (!profile.getBoolByTag(ProfileKeys::kFirstLianJiShowMeg)) {
        profile.setBoolByTag(ProfileKeys::kFirstLianJiShowMeg.name, true);
        if (eng::Node* banner = getChildByTag(kComboBannerTag)) {
            // One layer height above the layer, which is where the banner goes after its 5
            // seconds.
            const eng::Point away(getPositionX(), getPositionY() + getContentSize().height);
            banner->runAction(eng::Sequence::create({eng::MoveTo::create(1.0f, getPosition()), eng::DelayTime::create(5.0f),
                                                     eng::MoveTo::create(1.0f, away)}));
        }
    }
    // Removes the previous count first, so two quick hits do not leave two numbers on the map
    // under one tag.
    if (m_tiledMap->getChildByTag(kComboTag)) m_tiledMap->removeChildByTag(kComboTag);
    eng::Sprite* background = eng::Sprite::create("fonts/attack_num_bg.png");
    if (!background) return;
    const eng::Size size = background->getContentSize();
    // Placed up and to the right of the stone: a 60 by 40 background sits 120 points right and 40
    // up.
    background->setPosition(point + eng::Point(2 * size.width, size.height));
    m_tiledMap->addChild(background, kComboZ, kComboTag);
    background->runAction(eng::Sequence::create({eng::DelayTime::create(0.8f), eng::FadeOut::create(0.5f), eng::RemoveSelf::create()}));
    eng::LabelAtlas* label = eng::LabelAtlas::create(std::to_string(count), "fonts/attack_num_font.png", 28, 42, '0');
    if (!label) return;
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    label->setPosition(-label->getContentSize().width, size.height / 2);
    background->addChild(label, kComboZ);
    // One pulse lasts 0.4 seconds and is played twice, which makes the 0.8 seconds the background
    // waits, so number and background start to fade together.
    eng::FiniteTimeAction* pulse = eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.4f), eng::ScaleTo::create(0.2f, 1.0f)});
    label->runAction(eng::Sequence::create({eng::Repeat::create(pulse, 2), eng::FadeOut::create(0.5f), eng::RemoveSelf::create()}));
}

void GameWorldLayer::msg_notify(eng::Ref* object) {
    const auto* message = dynamic_cast<eng::Dictionary*>(object);
    // A Vorn without life keeps its last form: the enemies still coming take nothing more.
    if (!message || !m_vorn || m_vorn->getIsDead() || isVornGone()) return;
    // The message carries the damage as "hurt". Life is tested again afterwards, because this hit
    // may have taken the last of it.
    m_vorn->damage(message->intForKey("hurt"));
    // A Vorn without life ends the level: the slingshot takes no more shots.
    if (isVornGone()) setCanTouch(false);
}

// Two red veils over the field, pulsing out of step, then gone.
void GameWorldLayer::damage(eng::Ref* /*object*/) {
    // The first veil's three fades take 1 second each and the second's 2 seconds, so they are gone
    // after 3 and 6 seconds. The first also lies one step higher in z order.
    for (int layer = 1; layer <= 2; ++layer) {
        eng::Sprite* veil = eng::Sprite::create("damage.png");
        if (!veil) return;
        veil->setAnchorPoint(eng::Point(0, 0));
        veil->setPosition(0, 0);
        addChild(veil, m_tiledMap->getZOrder() + kFlashZ + (2 - layer));
        const float seconds = static_cast<float>(layer);
        veil->runAction(eng::Sequence::create({eng::FadeOut::create(seconds), eng::FadeIn::create(seconds),
                                               eng::FadeOut::create(seconds), eng::RemoveSelf::create()}));
    }
}

// Builds a dying swing: the amplitude drops by 5 per round, and a round is one move left and one
// right. "tool_shake" starts at 40, which makes nine rounds of 0.16 seconds, about 1.4 seconds in
// all.
void GameWorldLayer::screen_shake(eng::Ref* object) {
    const auto* kind = dynamic_cast<eng::String*>(object);
    const float x0 = getPositionX();
    std::vector<eng::FiniteTimeAction*> swings;
    for (float a = static_cast<float>(shakeAmplitude(kind ? kind->value() : "")); a >= 0; a -= kShakeAmplitudeStep) {
        swings.push_back(eng::MoveTo::create(kShakeStepSeconds, eng::Point(x0 - a, getPositionY())));
        swings.push_back(eng::MoveTo::create(kShakeStepSeconds, eng::Point(x0 + a, getPositionY())));
    }
    swings.push_back(eng::CallFunc::create([this] { shake_callback(); }));
    runAction(eng::Sequence::create(swings));
}

// Returns to the stored origin and not to the x the shake began at: a shake that starts during
// another one begins off centre and would otherwise leave the layer there.
void GameWorldLayer::shake_callback() { setPositionX(m_originX); }

void GameWorldLayer::kill_sprite(eng::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// The mode decides who gets the sample, so the shake item and the black hole do not both react to
// one tilt.
void GameWorldLayer::didAccelerate(const eng::Acceleration& acceleration) {
    if (m_accelMode == 1 && m_isShakeArmed) fireShakeItem(acceleration);
    if (m_accelMode == 2) steerBlackHole(acceleration);
}

// A firm tilt right or up fires the armed shake item (a tilt the other way does not count): the
// prompt and any freeze end, and every enemy fully on show is thrown off the field.
void GameWorldLayer::fireShakeItem(const eng::Acceleration& acceleration) {
    // Either axis is enough: x 0.6 with y 0 fires, while exactly x 0.5 and y 0.3 does not.
    if (acceleration.x <= 0.5 && acceleration.y <= 0.3) return;
    if (GameWorldScene* scene = m_gameWorldScene) {
        scene->removeChildByTag(GameWorldScene::kShakePromptTag, true);
        if (scene->isScheduled(&GameWorldScene::guidYYDel)) scene->unschedule(&GameWorldScene::guidYYDel);
        scene->canMove();
        for (int tag : {GameWorldScene::kShakeTag, GameWorldScene::kRandomTag})
            if (auto* item = dynamic_cast<eng::MenuItem*>(scene->getHudMenu()->getChildByTag(tag))) item->setEnabled(true);
    }
    // Enemies are collected first and removed in a second loop, since removal and enemyKilled may
    // change the list being read.
    std::vector<Enemy*> shaken;
    for (eng::Ref* object : m_enemyArray->snapshot()) {
        auto* enemy = dynamic_cast<Enemy*>(object);
        if (!enemy || !enemy->getMySprite() || enemy->getMySprite()->getOpacity() != 255) continue;
        ++m_killCount;
        enemy->huangdong_function();
        shaken.push_back(enemy);
    }
    for (Enemy* enemy : shaken) {
        enemy->removeFromContainer();
        enemyKilled();
    }
    screen_shake(eng::String::create("tool_shake"));
    setAccelerometerEnabled(false);
    // Disarming means that a sample still arriving after this one finds nothing to fire, so one
    // item gives one shake.
    m_isShakeArmed = false;
    // Gives the field its touches back; onTouchBegan refuses them while this is false.
    m_isCanTouch = true;
    eng::NotificationCenter::shared().postNotification(msg::cantouch, eng::String::create(" "));
    eng::NotificationCenter::shared().postNotification(msg::ItemEnableOK, eng::String::create(" "));
}
