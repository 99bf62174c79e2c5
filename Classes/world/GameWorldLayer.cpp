/*
 * Sets up a level's playing field from its map and takes it down again. The map comes first, since
 * its size places the physics walls and the combo banner and its properties decide which timers
 * start; the physics world then stands before the wave and the props are loaded. From there the
 * scheduled update, the timers and the notification observers carry the level on.
 */
#include "Classes/world/GameWorldLayer.h"

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/OutlinedLabel.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/MyContractListener.h"
#include "Classes/world/PhysicsDebugNode.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

const char* const kEnemyFrames = "enemys/enemy_images02.plist";
const char* const kEnemyImage = "enemys/enemy_images02.png";
const char* const kGoldMapFile = "maps/scheme1/map0_0.tmx";
const char* const kBlackHoleLayer = "mapm";
const char* const kTimeLabelFont = "sans";
// "Time 59 / 60" fits between the boosters and the pause button at this size.
constexpr float kTimeLabelSize = 44;
constexpr int kEnemyBatchCapacity = 29;
constexpr int kComboSpriteZ = 99999999;
// Above every sprite of the map, so the outlines stay visible over the art.
constexpr int kPhysicsDebugZ = 200000000;
// The playing field is one portrait screen wide, centred on the map.
constexpr float kFieldWidth = 480;

int profileInt(const ProfileKeys::IntKey& key) {
    return GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(key);
}

// A map property read as a number; `fallback` when the map does not carry it.
float mapFloat(const eng::TMXTiledMap& map, const std::string& name, float fallback = 0) {
    // The fallback stands in only for a missing property. One that is present but not a number
    // gives 0 through `atof`, so "abc" with a fallback of 5 reads as 0.
    const eng::String* text = map.propertyNamed(name);
    return text ? static_cast<float>(std::atof(text->c_str())) : fallback;
}

std::string mapString(const eng::TMXTiledMap& map, const std::string& name) {
    const eng::String* text = map.propertyNamed(name);
    return text ? text->value() : std::string();
}

}  // namespace

// Statics outlive the layer, so a level's values can still be read after its field has gone. The
// constructor puts the first three back; `m_isCanShowCard` waits for set-up.
int GameWorldLayer::m_blood = 10;
int GameWorldLayer::m_lv = 0;
int GameWorldLayer::gNumMingZhong = 0;
bool GameWorldLayer::m_isCanShowCard = false;

GameWorldLayer* GameWorldLayer::createWithGame(GameWorldScene* scene, const Level_Info& levelInfo) {
    auto* layer = new GameWorldLayer();
    // A new layer holds one reference. Releasing it on failure runs the destructor on a partly
    // built layer, which is why the destructor checks the world and the ground body first.
    if (!layer->initWithGameWorld(scene, levelInfo)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GameWorldLayer::GameWorldLayer()
    : m_enemyArray(eng::Array::create()),
      m_gearArray(eng::Array::create()),
      m_doorArray(eng::Array::create()),
      m_starArray(eng::Array::create()),
      m_contactListener(std::make_unique<MyContractListener>()),
      m_chapterIdx(profileInt(ProfileKeys::kSceneNumber)),
      m_levelIdx(profileInt(ProfileKeys::kGameNumber)) {
    // Every level rolls from a fresh seed, so a run is repeatable from the seed it logs.
    eng::random::reseed();
    for (auto& road : m_roads) road = eng::Array::create();
    m_blood = 10;
    m_lv = 0;
    gNumMingZhong = 0;
}

GameWorldLayer::~GameWorldLayer() {
    m_gameWorldScene = nullptr;
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    // The set-up handlers capture a bare `this`, so a notification sent after the layer has gone
    // would run on freed memory unless they are taken off here.
    for (const char* name : {msg::vorn_hurt, msg::reward_from_crystal, msg::vorn_texiao, msg::vorn_end,
                             msg::screen_shake, msg::zhongli_false})
        center.removeObserver(this, name);
    // The listener and the ground body go before the world that refers to them.
    if (m_world) {
        // Detached before the ground body goes: Box2D reports the end of touching contacts when it
        // destroys a body, and would otherwise call the listener during teardown.
        m_world->getWorld().SetContactListener(nullptr);
        if (m_groundBody) m_world->getWorld().DestroyBody(m_groundBody);
    }
    m_groundBody = nullptr;
    m_contactListener.reset();
    m_world.reset();
}

bool GameWorldLayer::initWithGameWorld(GameWorldScene* scene, const Level_Info& levelInfo) {
    if (!Layer::init()) return false;
    m_isCanShowCard = true;
    m_originX = getPositionX();
    m_levelInfo = levelInfo;

    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(kEnemyFrames);
    setGameWorldScene(scene);

    if (!init_gamemap()) return false;
    load_doors();
    init_starNode();
    init_sunchineNode();
    init_b2World();
    load_way_points();
    if (scene && scene->getResumePoint()) m_waveIdx = scene->getResumePoint()->wave;
    // Taken before `loadEnemy`, so that the resume point saved below names the wave being started:
    // a run resumed at wave 2 saves 2 again, whatever the loading does to `m_waveIdx`.
    const int firstWave = m_waveIdx;
    loadEnemy();
    loadGear();
    restoreResumedLife();
    loadCollactor();
    load_road_jiantou();
    init_springBase();
    saveResumePoint(firstWave);

    setTouchEnabled(true);
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    center.addObserver(this, [this](eng::Ref* object) { msg_notify(object); }, msg::vorn_hurt);
    center.addObserver(this, [this](eng::Ref* object) { ShowWinlayer(object); }, msg::vorn_end);
    center.addObserver(this, [this](eng::Ref* object) { screen_shake(object); }, msg::screen_shake);
    center.addObserver(this, [this](eng::Ref* object) { damage(object); }, msg::vorn_texiao);
    scheduleUpdate();

    // The banner copies the layer's size, position and anchor, so all three are settled before
    // `addComboBanner`.
    setContentSize(m_tiledMap->getContentSize());
    setPosition(0, 0);
    setAnchorPoint(eng::Point(0, 0));
    addComboBanner();
    scheduleTimers();

    m_tiledMap->setAnchorPoint(eng::Point(0, 0));
    m_tiledMap->setPosition(0, 0);
    setAnchorPoint(eng::Point(0, 0));
    setPosition(0, 0);
    return true;
}

// Tells how the run was started, from the scene's flag. `m_isGoldMap` comes instead from the map's
// own "maptype" property, and that one decides whether the clock runs.
bool GameWorldLayer::isGoldMode() { return GameWorldScene::m_isGoldMode; }

bool GameWorldLayer::init_gamemap() {
    const std::string file = isGoldMode() ? kGoldMapFile : m_levelInfo.mapPath;
    m_tiledMap = eng::TMXTiledMap::create(file);
    if (!m_tiledMap) return false;  // the engine has reported the map
    m_tiledMap->setAnchorPoint(eng::Point(0, 0));
    m_tiledMap->setPosition(0, 0);
    addChild(m_tiledMap.get(), 1);

    m_enemyBatch = eng::SpriteBatchNode::create(kEnemyImage, kEnemyBatchCapacity);
    if (m_enemyBatch) m_tiledMap->addChild(m_enemyBatch.get(), kEnemyBatchZ);

    readMapProperties();
    m_mapLayer = m_tiledMap->layerNamed(kBlackHoleLayer);
    // Without it the level plays on, but no black hole can be placed.
    if (!m_mapLayer) eng::reportMissingAsset(std::string("tile layer \"") + kBlackHoleLayer + "\" of a level map", file);
    return true;
}

void GameWorldLayer::readMapProperties() {
    const eng::TMXTiledMap& map = *m_tiledMap;
    // A map without "bird" or "gunmu" reads 0 for it, which keeps that timer off in
    // `scheduleTimers`.
    setBirdFlyTime(mapFloat(map, "bird"));
    m_isGoldMap = mapString(map, "maptype") == "gold";
    setGunmuTime(mapFloat(map, "gunmu"));
    if (m_isGoldMap) {
        // Read before the label is made, because the clock's text shows the run's length. The cast
        // drops fractions: "60.9" gives 60 seconds.
        m_goldTotalTime = static_cast<int>(mapFloat(map, "totaltime"));
        addGoldTimeLabel();
        schedule(&GameWorldLayer::time_cout_down, 1.0f);
    }
    m_inkChance = mapFloat(map, "moji", m_inkChance);
}

void GameWorldLayer::layOutGoldClockAhead() {
    OutlinedLabel::create(GameText::text("gold_clock") + "0123456789 /", kTimeLabelFont, kTimeLabelSize);
}

void GameWorldLayer::addGoldTimeLabel() {
    // Set up with its first text, so that it is placed by the height it shows with.
    OutlinedLabel* label = OutlinedLabel::create(goldClockText(), kTimeLabelFont, kTimeLabelSize);
    if (!label) return;
    addChild(label, kTimeLabelZ, kTimeLabelTag);
    const eng::Director& director = eng::Director::shared();
    // With a visible origin of 0, a height of 800 and a label 50 high, y is 800 - 10 - 25 = 765,
    // so a label anchored at its centre keeps 10 points clear of the top edge.
    const float top = director.getVisibleOrigin().y + director.getVisibleSize().height;
    label->setPosition(director.getVisibleOrigin().x + director.getVisibleSize().width / 2,
                       top - 10 - label->getContentSize().height / 2);
}

void GameWorldLayer::init_b2World() {
    const eng::Size mapSize = m_tiledMap->getContentSize();
    m_world = std::make_unique<PhysicsWorld>(b2Vec2(0, 0));
    b2World& world = m_world->getWorld();
    world.SetAllowSleeping(true);
    world.SetContinuousPhysics(true);

    b2BodyDef groundDef;
    groundDef.position.Set(0, 0);
    m_groundBody = m_world->createBody(groundDef);
    b2FixtureDef fixture;
    fixture.friction = 0.2f;
    fixture.restitution = 0;
    fixture.density = 0;
    fixture.isSensor = false;
    // With group 0, Box2D lets two fixtures collide only if each one's mask holds the other's
    // category. The walls therefore stop category 0x0001, provided that fixture's own mask
    // includes 0x0002.
    fixture.filter.categoryBits = 0x0002;
    fixture.filter.maskBits = 0x0001;
    fixture.filter.groupIndex = 0;
    // Only the sides are walled; top and bottom stay open. A map 640 wide gets walls at (640 -
    // 480) / 2 = 80 and (640 + 480) / 2 = 560.
    for (float x : {(mapSize.width - kFieldWidth) / 2, (mapSize.width + kFieldWidth) / 2}) {
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(physics::toMetres(x), 0), b2Vec2(physics::toMetres(x), physics::toMetres(mapSize.height)));
        fixture.shape = &edge;
        m_groundBody->CreateFixture(&fixture);
    }
    world.SetContactListener(m_contactListener.get());

    if (PhysicsDebugNode::isSwitchedOn()) {
        if (PhysicsDebugNode* debug = PhysicsDebugNode::create(m_world.get())) m_tiledMap->addChild(debug, kPhysicsDebugZ);
    }
}

void GameWorldLayer::addComboBanner() {
    eng::Node* banner = eng::Node::create();
    banner->setContentSize(getContentSize());
    banner->setAnchorPoint(getAnchorPoint());
    // Starts one layer height up, out of the playing area. For a 640 by 960 layer at the origin
    // the banner sits at (0, 960) and its picture centres on (320, 1440).
    banner->setPosition(getPositionX(), getPositionY() + getContentSize().height);
    if (eng::Sprite* combo = eng::Sprite::create("lianji.png")) {
        combo->setAnchorPoint(eng::Point(0.5f, 0.5f));
        combo->setPosition(banner->getContentSize().width / 2, banner->getContentSize().height / 2);
        banner->addChild(combo, kComboSpriteZ);
    }
    addChild(banner, kComboBannerZ, kComboBannerTag);
}

void GameWorldLayer::scheduleTimers() {
    const int chapter = profileInt(ProfileKeys::kSceneNumber);
    const int level = profileInt(ProfileKeys::kGameNumber);
    constexpr unsigned kTimerRepeats = 1000;
    // The first four levels of chapter 1 teach the slingshot before anything flies over it.
    if (m_birdFlyTime > 0.001f && (level > 4 || chapter > 1))
        schedule(&GameWorldLayer::creatFlyBirds, 10.0f, kTimerRepeats, 10.0f);
    if (m_gunmuTime > 0) schedule(&GameWorldLayer::creatGunMu, 10.0f, kTimerRepeats, 10.0f);
    // Chapter 1 gets the ink timer here from level 6, chapters 2 and 3 on all levels, and other
    // chapters not at all, even if the map sets a chance. Chapter 1, level 5 can thus have the
    // bird timer but not this one.
    if (m_inkChance != 0) {
        if (chapter == 2 || chapter == 3)
            schedule(&GameWorldLayer::showInkSchedule, 3.0f, eng::kRepeatForever, 2.0f);
        else if (chapter == 1 && level >= 6)
            schedule(&GameWorldLayer::showInkSchedule, 3.0f, eng::kRepeatForever, 5.0f);
    }
}

eng::Array* GameWorldLayer::getRoad(int road) const {
    return road >= 1 && road <= kRoadCount ? m_roads[road - 1].get() : nullptr;
}

eng::Point GameWorldLayer::tileCoordForPosition(eng::Point mapPoint) const {
    const eng::Size tile = m_tiledMap->getTileSize();
    // Map points rise from the bottom while tile rows count from the top, so y is flipped. With
    // 32-point tiles and 30 rows the height is 960: the point (100, 900) gives column 3 (from
    // 3.125) and row 1 (from 1.875). A y of 0 gives row 30, one past the last row.
    const float mapHeight = m_tiledMap->getMapSize().height * tile.height;
    return eng::Point(static_cast<float>(static_cast<int>(mapPoint.x / tile.width)),
                      static_cast<float>(static_cast<int>((mapHeight - mapPoint.y) / tile.height)));
}
