// Walls and props of a level: what breaks them, what a break pays, the TNT blast, the diamond
// box, the life bar and the rolling log, on worlds built from small test maps; and the props of
// a shipped level, in its scene.

#include "Classes/objects/Gear4Wall.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Classes/enemy/Enemy.h"
#include "Classes/objects/Gear4Award.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/RefPtr.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "tests/game/hud/LevelSceneFixture.h"
#include "tests/game/objects/PostRecorder.h"
#include "tests/game/world/WaveFixture.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using vorn::test::LevelMapText;
using vorn::test::MapObjectText;
using vorn::test::PostRecorder;

// A 32 x 32 "collactor" object centred on (x, y) in map points.
MapObjectText prop(const std::string& name, float x, float y, MapObjectText::Properties properties = {}) {
    // The constructor takes a corner, so half of 32 comes off each coordinate: a centre of (200,
    // 450) gives the corner (184, 434).
    return MapObjectText(name, x - 16, y - 16, 32, 32, std::move(properties));
}

// The damage stays at 5 for every barrel, so a neighbour given hp "5" dies of exactly one blast,
// and one that survives was never reached.
MapObjectText tnt(float x, float y, const std::string& range, const std::string& hp = "1") {
    return prop("TNT", x, y, {{"hp", hp}, {"damageValue", "5"}, {"rangeValue", range}});
}

class Gear4WallTest : public vorn::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // With both shares at zero no broken wall can win a card or a diamond, so the other tests
        // see only gold and counts. A test that wants a reward calls tuning again before it builds
        // its world.
        tuning(0, 0);
    }

    // The reward chance's two shares of a hundred rolls, as "profiles/game_infos.plist" gives them.
    void tuning(int rateDiamond, int rateAward) {
        // A directory that already exists is no error here and the stream truncates the file, so a
        // second call in the same test replaces the shares that SetUp wrote.
        std::filesystem::create_directories(m_maps.path() / "profiles");
        std::ofstream(m_maps.file("profiles/game_infos.plist"))
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            << "<key>rate_diamond</key><string>" << rateDiamond << "</string>"
            << "<key>rate_award</key><string>" << rateAward << "</string></dict></plist>\n";
    }

    // The index is into the walls still standing. A broken wall leaves the array and the later
    // ones move down, so index 0 names the next wall after each break. Hold a RefPtr to a wall
    // that must be looked at after it breaks.
    static Gear4Wall* gear(GameWorldLayer* world, std::size_t index) {
        return world->getGearArray()->objectAtIndexAs<Gear4Wall>(index);
    }

    // Every wall node on the map that is a rolling log.
    static std::vector<Gear4Wall*> logsOn(GameWorldLayer* world) {
        std::vector<Gear4Wall*> logs;
        // The map's children are searched because a log never enters the gear array; the cast
        // drops the children that are other kinds of node.
        for (eng::Node* child : world->getTiledMap()->getChildren()) {
            auto* wall = dynamic_cast<Gear4Wall*>(child);
            if (wall && wall->getUserInfo().kind == USERINFO_ROLLING_LOG) logs.push_back(wall);
        }
        return logs;
    }

    // Gives null while no box stands on the map, which lets a caller step frames until one
    // appears.
    static Gear4Award* awardOn(GameWorldLayer* world) {
        for (eng::Node* child : world->getTiledMap()->getChildren()) {
            if (auto* award = dynamic_cast<Gear4Award*>(child)) return award;
        }
        return nullptr;
    }

    // Both halves of the touch carry the same id and point, so each call is a complete tap and a
    // second call starts a new one.
    static void tap(eng::Point point) {
        eng::TouchDispatcher::shared().dispatchBegan(1, point);
        eng::TouchDispatcher::shared().dispatchEnded(1, point);
    }
};

TEST_F(Gear4WallTest, TntHurtsWhatIsWithinItsRangeAndNothingBeyond) {
    // Offsets from the barrel; distances are whole points, the fraction cut off.
    struct Case {
        float dx, dy;
        bool hit;
    };
    // The squares behind the edge cases: 61 and 80 give 10121, whose root 100.6 is cut to 100 and
    // counts as in range; 61 and 81 give 10282, whose root 101.4 is cut to 101 and does not.
    const Case cases[] = {
        {0, 60, true},   {-100, 0, true}, {100.9f, 0, true}, {60, 80, true} /* 100 */, {61, 80, true} /* 100.6 */,
        {61, 81, false} /* 101.4 */,      {101, 0, false},   {0, -150, false},
    };
    const eng::Point barrel(200, 450);
    LevelMapText map;
    map.add("collactor", tnt(barrel.x, barrel.y, "100"));
    // The order of adding fixes the indexes used below: the barrel is 0, case i is i + 1 and the
    // "qiang" wall comes last.
    for (const Case& c : cases) map.add("collactor", prop("tangguo", barrel.x + c.dx, barrel.y + c.dy, {{"hp", "5"}}));
    // This wall is about 42 points away, well in range. It is here because its break is tallied in
    // destoryWall, apart from the other props.
    map.add("collactor", prop("qiang", barrel.x + 30, barrel.y - 30, {{"hp", "5"}}));
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);
    std::vector<eng::RefPtr<Gear4Wall>> props;
    // References are taken before the blast, since the broken walls leave the array and the
    // indexes of the rest would no longer match the cases.
    for (std::size_t i = 0; i < world->getGearArray()->count(); ++i) props.emplace_back(gear(world, i));
    ASSERT_EQ(props.size(), std::size(cases) + 2);
    // A log rolling through the blast is not the barrel's to break.
    ENTIY_DATA logRecord;
    logRecord.kind = USERINFO_ROLLING_LOG;
    logRecord.position = barrel + eng::Point(20, 0);
    // The log is made after the props were collected and lies only 20 points from the barrel, so
    // distance cannot be what spares it.
    eng::RefPtr<Gear4Wall> log(Gear4Wall::createWithTiledMap(logRecord, world->getTiledMap(), world->getPhysicsWorld()));
    GameUserInfo logIdentity;
    logIdentity.kind = USERINFO_ROLLING_LOG;
    log->setUserInfo(logIdentity);

    // The whole blast happens inside this call: no frame is stepped before the checks.
    props[0]->DamageN(1, DAMAGE_NORMAL, 0);

    // Starts at 1 for the barrel itself. Five cases are hits, so it ends at 6; the further 1 taken
    // off below is the "qiang" wall, which leaves 3 of the 10 standing.
    int broken = 1;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(props[i + 1]->isDead(), c.hit) << "offset (" << c.dx << ", " << c.dy << ")";
        broken += c.hit;
    }
    EXPECT_TRUE(props.back()->isDead()) << "the wall in range";
    EXPECT_FALSE(log->isDead());
    EXPECT_EQ(world->getCollactorLeft(), world->getCollactorTotal() - broken - 1);
    EXPECT_EQ(world->getGearArray()->count(), props.size() - broken - 1);
    // Five "tangguo" props broke as well, yet the tally is 1: it counts the barrel and not what
    // the barrel broke.
    EXPECT_EQ(world->getGamingInfo().killGift, 1);
    EXPECT_EQ(world->getGamingInfo().destoryWall, 1);
}

class PropsAmongEnemiesTest : public vorn::test::WaveFixture {};

TEST_F(PropsAmongEnemiesTest, TheBlastHurtsTheEnemiesWithinItsRangeOnly) {
    // Two standing enemies, one on each road's first point: 60 and 200 points from the barrel.
    enemyTable({vorn::test::EnemyRow{1, "0", "20"}});
    waves({{{1, 1, 0}, {2, 1, 0}}});
    LevelMapText map = mapWithRoad(1, {{100, 500}, {240, 80}});
    // The second road's first rectangle has its centre at (400, 500), level with the barrel at x
    // 160 and far outside the range of 100.
    map.add("waypoint", {"point2", 384, 484, 32, 32}).add("waypoint", {"point2", 224, 64, 32, 32});
    map.add("collactor", tnt(160, 500, "100"));
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);
    // Gives both enemies time to appear. They do not walk, so they are still on their roads' first
    // points when the barrel goes off.
    stepSeconds(0.5);
    ASSERT_EQ(world->getEnemyArray()->count(), 2u);
    eng::RefPtr<Enemy> near = enemyAt(*world, 0);
    eng::RefPtr<Enemy> far = enemyAt(*world, 1);
    ASSERT_TRUE(near->getCanShoot());

    world->getGearArray()->objectAtIndexAs<Gear4Wall>(0)->DamageN(1, DAMAGE_NORMAL, 0);
    // The barrel's damage of 5 comes off a life of 20 at once, without a step in between.
    EXPECT_EQ(near->getCurrentBlood(), 15);
    EXPECT_EQ(far->getCurrentBlood(), 20);
}

TEST_F(PropsAmongEnemiesTest, APropLeftStandingCostsTheWinItsThirdStar) {
    enemyTable({vorn::test::EnemyRow{1, "4", "20", "normal", "0"}});
    waves({{{1, 1, 0}}});
    // The two runs differ only in whether the second prop is broken, so a difference in stars can
    // come from nothing else.
    for (const bool breakIt : {true, false}) {
        GameWorldLayer* world = build(mapWithRoad(1, {{240, 500}, {240, 200}})
                                          .add("collactor", prop("tangguo", 100, 400))
                                          .add("collactor", prop("beizi", 400, 400)));
        ASSERT_NE(world, nullptr);
        world->getGearArray()->objectAtIndexAs<Gear4Wall>(0)->DamageN(1, DAMAGE_NORMAL, 0);
        // The first prop has already left the array, so index 0 is now the "beizi".
        if (breakIt) world->getGearArray()->objectAtIndexAs<Gear4Wall>(0)->DamageN(1, DAMAGE_NORMAL, 0);
        stepUntil([&] { return world->isWin(); }, 30);
        ASSERT_TRUE(world->isWin());
        // Full blood in both runs rules out lost life as the reason for the missing star.
        EXPECT_EQ(GameWorldLayer::m_blood, 10);
        EXPECT_EQ(GameWorldLayer::m_lv, breakIt ? 3 : 2) << (breakIt ? "every prop broken" : "one prop left");
    }
}

TEST_F(Gear4WallTest, ABarrelSetOffByAnotherExplodesInTurnOneHitDirectlyWaitsForTheHitter) {
    // A reaches B but not C; B reaches C.
    GameWorldLayer* world = build(LevelMapText()
                                      .add("collactor", tnt(100, 400, "100"))
                                      .add("collactor", tnt(180, 400, "100"))
                                      .add("collactor", prop("tangguo", 270, 400, {{"hp", "5"}})));
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Gear4Wall> first(gear(world, 0));
    eng::RefPtr<Gear4Wall> last(gear(world, 2));
    // The barrels stand at x 100 and 180, the prop at 270. The prop is 170 points from the first
    // barrel and 90 from the second, so with a range of 100 only the second barrel's blast can
    // have killed it.
    first->DamageN(1, DAMAGE_NORMAL, 0);
    EXPECT_TRUE(last->isDead());
    EXPECT_EQ(world->getCollactorLeft(), 0);
    EXPECT_TRUE(world->getGamingInfo().isClearAllGear);
    // Both barrels are counted, the one that was hit and the one the blast set off; the "tangguo"
    // is not.
    EXPECT_EQ(world->getGamingInfo().killGift, 2);

    GameWorldLayer* struck = build(LevelMapText()
                                       .add("collactor", tnt(100, 400, "100", "3"))
                                       .add("collactor", prop("tangguo", 150, 400, {{"hp", "5"}})));
    ASSERT_NE(struck, nullptr);
    eng::RefPtr<Gear4Wall> barrel(gear(struck, 0));
    eng::RefPtr<Gear4Wall> neighbour(gear(struck, 1));
    // DamageD is the path of a hitter that finishes the job itself: it takes the life and sets off
    // the blast, but leaves the barrel's body and its count alone. DamageN, used above, does all
    // of it in one call.
    barrel->DamageD(3, DAMAGE_NORMAL, 0);
    EXPECT_TRUE(barrel->isDead());
    EXPECT_TRUE(neighbour->isDead());
    // The barrel itself is the stone's to queue and break: it still stands on the map, uncounted.
    EXPECT_FALSE(barrel->isDestroyQueued());
    EXPECT_NE(barrel->getBindSprite(), nullptr);
    // Two props were placed and only the neighbour has been counted off; the barrel follows when
    // its hitter queues it.
    EXPECT_EQ(struck->getCollactorLeft(), 1);
}

TEST_F(Gear4WallTest, ABrokenPropPaysItsGoldOnceAfterThePuff) {
    // The recorder must exist before the wall breaks, or a payment posted early would go unseen.
    PostRecorder gold(msg::gold_num_tag);
    GameWorldLayer* world = build(LevelMapText().add("collactor", prop("tangguo", 200, 400, {{"hp", "2"}, {"goldNum", "20"}})));
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Gear4Wall> wall(gear(world, 0));
    // A hit of 5 on a life of 2 shows that damage beyond the life left still makes one ordinary
    // death.
    wall->DamageN(5, DAMAGE_GEAR, 0);
    EXPECT_EQ(gold.count(), 0) << "paid when the puff is over";
    EXPECT_EQ(wall->getBindSprite(), nullptr);
    // The body is only queued, because Box2D does not allow a body to be destroyed while the world
    // is stepping, which is when hits are reported.
    EXPECT_TRUE(world->getPhysicsWorld()->isQueuedForDestroy(wall->getBody()));

    // Every way into the death is tried again before a frame passes: both kinds of damage and the
    // direct call that ends the puff. The single post checked below shows that none of them pays a
    // second time.
    wall->DamageN(5, DAMAGE_NORMAL, 0);
    wall->DamageD(5, DAMAGE_NORMAL, 0);
    wall->destory_callback();
    stepSeconds(2);
    EXPECT_EQ(gold.posts(), std::vector<std::string>{"20"});
    EXPECT_EQ(wall->getDeathPos(), eng::Point(200, 400));
    EXPECT_EQ(wall->getParent(), nullptr) << "the wall node leaves the map";
    EXPECT_EQ(world->getCollactorLeft(), 0);
}

TEST_F(Gear4WallTest, AWallBrokenOutsideTheFieldPaysNothingAndKeepsItsSprite) {
    struct Case {
        float y;
        bool inField;
    };
    // The field ends 250 points up, less the wall's own height (32 for this picture's box).
    for (const Case c : {Case{400, true}, Case{260, true}, Case{200, false}, Case{100, false}}) {
        // A new recorder for each case keeps the payment of one from being counted in the next.
        PostRecorder gold(msg::gold_num_tag);
        GameWorldLayer* world = build(LevelMapText().add("collactor", prop("tangguo", 200, c.y, {{"goldNum", "20"}})));
        ASSERT_NE(world, nullptr);
        eng::RefPtr<Gear4Wall> wall(gear(world, 0));
        // Read before the hit, since a wall broken in the field loses its sprite at once.
        const float height = wall->getBindSprite()->getContentSize().height;
        wall->DamageN(1, DAMAGE_NORMAL, 0);
        stepSeconds(2);
        // The line lies at 250 - 32 = 218, so the walls at 400 and 260 pay while those at 200 and
        // 100 do not. Working it out from the real picture catches a changed picture before it
        // misleads the checks below.
        const bool expectInField = c.y >= Gear4Wall::kFieldBottom - height;
        EXPECT_EQ(expectInField, c.inField) << "the case's own premise at y " << c.y;
        EXPECT_EQ(gold.count(), c.inField ? 1 : 0) << "y " << c.y;
        EXPECT_EQ(wall->getBindSprite() != nullptr, !c.inField) << "y " << c.y;
        EXPECT_TRUE(wall->isDead());
    }
}

TEST_F(Gear4WallTest, TheLevelsOneRewardChanceGoesToTheFirstWallThatWinsIt) {
    // The card share takes all hundred rolls, so the first wall to break is certain to win and the
    // outcome does not hang on chance.
    tuning(0, 100);
    PostRecorder cards(msg::card_reward);
    GameWorldLayer* world = build(LevelMapText()
                                      .add("collactor", prop("tangguo", 100, 400))
                                      .add("collactor", prop("beizi", 300, 500)));
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(GameWorldLayer::m_isCanShowCard);
    gear(world, 0)->DamageN(1, DAMAGE_NORMAL, 0);
    stepSeconds(1);
    // This is the second wall, moved down to index 0. It would win too if the chance were still
    // open, so the single post below proves that the first wall used it up.
    gear(world, 0)->DamageN(1, DAMAGE_NORMAL, 0);
    stepSeconds(1);
    EXPECT_EQ(cards.posts(), std::vector<std::string>{"x=100.000000 y=400.000000"});
    EXPECT_FALSE(GameWorldLayer::m_isCanShowCard);
    EXPECT_EQ(awardOn(world), nullptr);

    ASSERT_NE(build(LevelMapText().add("collactor", prop("tangguo", 100, 400))), nullptr);
    EXPECT_TRUE(GameWorldLayer::m_isCanShowCard) << "every level opens its chance again";
}

TEST_F(Gear4WallTest, TheDiamondShareLeavesABoxThatATapBanksWithinEightSeconds) {
    // The mirror of the card case: every roll goes to the diamond, so a box is certain and a card
    // impossible.
    tuning(100, 0);
    struct Case {
        double tapAfter;
        bool banked;
    };
    for (const Case c : {Case{7.9, true}, Case{8.1, false}}) {
        PostRecorder diamonds(msg::diaaamand_num_tag);
        PostRecorder cards(msg::card_reward);
        GameWorldLayer* world = build(LevelMapText().add("collactor", prop("tangguo", 200, 400)));
        ASSERT_NE(world, nullptr);
        gear(world, 0)->DamageN(1, DAMAGE_NORMAL, 0);
        while (!awardOn(world)) stepFrames(1);
        // The loop above stops in the frame that brings the box, so tapAfter counts from its
        // appearance and not from the hit. The reference keeps the box readable after it has left
        // the map.
        eng::RefPtr<Gear4Award> award(awardOn(world));
        EXPECT_EQ(award->getAmount(), 1);
        EXPECT_EQ(award->getPosition(), eng::Point(200, 400));
        stepSeconds(c.tapAfter);
        tap(eng::Point(200, 400));
        // The second tap lands where the box was and must add nothing: the amount is banked once.
        tap(eng::Point(200, 400));
        EXPECT_EQ(diamonds.posts(), c.banked ? std::vector<std::string>{"1"} : std::vector<std::string>{}) << c.tapAfter;
        EXPECT_EQ(world->getGamingInfo().getDiamond, c.banked ? 1 : 0);
        EXPECT_EQ(award->getParent(), nullptr) << "gone either way";
        EXPECT_EQ(cards.count(), 0);
        EXPECT_FALSE(GameWorldLayer::m_isCanShowCard);
    }
}

TEST_F(Gear4WallTest, TheLifeBarShowsTheLifeLeftUntilASecondAfterTheLastHitThenFades) {
    GameWorldLayer* world = build(LevelMapText().add("collactor", prop("tangguo", 200, 400, {{"hp", "10"}})));
    ASSERT_NE(world, nullptr);
    Gear4Wall* wall = gear(world, 0);
    eng::Sprite* background = wall->getLifeBarBackground();
    eng::Sprite* bar = wall->getLifeBarForeground();
    EXPECT_EQ(background->getOpacity(), 0);
    wall->DamageN(1, DAMAGE_NORMAL, 0);
    stepSeconds(0.5);
    // This hit restarts the wait. The next check comes 0.9 seconds after it but 1.4 after the
    // first, so a wait counted from the first hit would already show a fading bar.
    wall->DamageD(1, DAMAGE_NORMAL, 0);
    stepSeconds(0.9);
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(bar->getOpacity(), 255);
    // Two hits of 1 leave 8 of 10, and the bar's width follows that share.
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.8f);
    // Now 1.25 seconds after the last hit, part of the way through the fade; the step after this
    // one reaches 1.55, when both sprites are fully clear.
    stepSeconds(0.35);
    EXPECT_GT(bar->getOpacity(), 0);
    EXPECT_LT(bar->getOpacity(), 255);
    stepSeconds(0.3);
    EXPECT_EQ(background->getOpacity(), 0);
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_FALSE(wall->isDead());
}

TEST_F(Gear4WallTest, LogsRollDownOnTheirTimerAndVanishUnpaidPastTheBottom) {
    PostRecorder gold(msg::gold_num_tag);
    // The map holds no props at all, so every wall found on it later is a log that the "gunmu"
    // property brought.
    GameWorldLayer* world = build(LevelMapText().property("gunmu", "1"));
    ASSERT_NE(world, nullptr);
    stepSeconds(9.9);
    EXPECT_TRUE(logsOn(world).empty());
    // Stepping one frame at a time stops as soon as the log exists, so its position can be read
    // before it has rolled far.
    for (int frame = 0; frame < 10 && logsOn(world).empty(); ++frame) stepFrames(1);
    ASSERT_EQ(logsOn(world).size(), 1u);
    eng::RefPtr<Gear4Wall> log(logsOn(world)[0]);
    EXPECT_EQ(log->getUserInfo().name, "gunshi");
    EXPECT_EQ(log->getRollingMark(), Gear4Wall::kRollingMark);
    EXPECT_EQ(world->getGearArray()->count(), 0u);
    const eng::Size size = log->getBindSprite()->getContentSize();
    const eng::Point start = log->getBindSprite()->getPosition();
    // The sprite is placed by its centre, so half a width is the least x that keeps the log inside
    // the left edge.
    EXPECT_GE(start.x, size.width / 2);
    EXPECT_LT(start.x, size.width * 4);
    // One frame into its roll from the top edge.
    EXPECT_GT(start.y, world->getTiledMap()->getContentSize().height - size.height / 2 - 10);

    stepSeconds(6);
    EXPECT_EQ(log->getBindSprite(), nullptr);
    EXPECT_EQ(gold.count(), 0);
    // The log was never among the level's props, so its leaving must not push the count below
    // zero.
    EXPECT_EQ(world->getCollactorLeft(), 0);
}

TEST_F(Gear4WallTest, ALogBreaksOnItsFirstHitWhateverTheDamageAndPaysItsAmount) {
    PostRecorder gold(msg::gold_num_tag);
    GameWorldLayer* world = build(LevelMapText().property("gunmu", "1"));
    ASSERT_NE(world, nullptr);
    stepSeconds(10.1);
    ASSERT_EQ(logsOn(world).size(), 1u);
    Gear4Wall* log = logsOn(world)[0];
    // Damage of zero would leave any life untouched, so the death comes from being hit and not
    // from the amount.
    log->DamageD(0, DAMAGE_NORMAL, 0);
    EXPECT_TRUE(log->isDead());
    // As the world step does for the stone that hit it.
    EXPECT_TRUE(GearEnity::queueDeath(*log->getBody(), *world->getPhysicsWorld()));
    // The gold is posted only when the puff is over, so the post needs time after the body is
    // queued.
    stepSeconds(1);
    ASSERT_EQ(gold.count(), 1);
    // Either amount is accepted, because the test does not control which one the log carries.
    EXPECT_TRUE(gold.posts()[0] == "200" || gold.posts()[0] == "100") << gold.posts()[0];
}

}  // namespace

namespace {

class PropsInLevelTest : public vorn::test::LevelSceneFixture {
protected:
    // The banner is recognised by its z order among the scene's children. Each comparison adds 0
    // or 1, so a banner shown twice gives 2.
    int clearUpBanners() const {
        int banners = 0;
        for (const eng::Node* child : GameWorldScene::g_GameWorldScene->getChildren())
            banners += child->getZOrder() == GameWorldScene::kClearUpZ;
        return banners;
    }
};

TEST_F(PropsInLevelTest, TheLastPropStandingBringsTheClearUpBannerOnceAndTheGoldReachesTheWallet) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameWorldLayer* world = scene->getWorldLayer();
    ASSERT_EQ(world->getGearArray()->count(), 2u) << "level 1-1 holds two props";
    // The wallet may already hold gold when the level opens, so the gain is measured against this
    // reading.
    const int wallet = GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum();
    const std::string clearUpSound = SoundConfig::getEffectByTag(EFFECT_CLEARALLGEARS);

    world->getGearArray()->objectAtIndexAs<Gear4Wall>(0)->DamageN(8, DAMAGE_NORMAL, 0);
    stepSeconds(1);
    EXPECT_EQ(clearUpBanners(), 0);
    // With the first prop gone, index 0 is the last one standing.
    Gear4Wall* last = world->getGearArray()->objectAtIndexAs<Gear4Wall>(0);
    last->DamageN(8, DAMAGE_NORMAL, 0);
    // A hit on a prop that is already dead must not announce the clear-up again; the counts of
    // banners and sounds below would show 2.
    last->DamageN(8, DAMAGE_NORMAL, 0);
    stepFrames(1);
    EXPECT_EQ(clearUpBanners(), 1);
    EXPECT_EQ(timesPlayed(clearUpSound), 1);
    EXPECT_TRUE(world->getGamingInfo().isClearAllGear);

    // Gold follows the puff, while the banner came within a frame of the break, hence the separate
    // wait. The two props together pay 20.
    stepSeconds(1);
    EXPECT_EQ(GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum(), wallet + 20);
    EXPECT_EQ(scene->getGoldNum(), wallet + 20);
}

}  // namespace
