/*
 * Tests the life of the game's singletons: made on first request, reachable while their init runs,
 * and torn down in reverse order of making. Two small services, one of which uses the other, write
 * each step to a shared event list that the tests compare as a whole. The last test takes the real
 * game services through their own accessors and checks that one purge removes them all.
 */
#include "Classes/shell/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/data/MissionFilter.h"
#include "Classes/data/MissionManager.h"
#include "Classes/shell/ActionKit.h"
#include "Classes/shell/ActionTools.h"
#include "Classes/shell/AnimatePacker.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameInfoManager.h"
#include "Classes/shell/SnapshotTools.h"
#include "Classes/shell/Tools4GameControl.h"
#include "engine/base/RefPtr.h"
#include "tests/support/GameFixture.h"

namespace {

// Global because the destructors write to it too, when no object is left to ask. Tests clear it
// before a step whose events they compare.
std::vector<std::string> g_events;

// A service that leans on another one, to see the order of making and tearing down.
class Clock : public Singleton<Clock> {
public:
    ~Clock() { g_events.push_back("clock gone"); }

private:
    // The constructor is private, so the base template needs friendship to make the one instance.
    friend class Singleton<Clock>;
    Clock() { g_events.push_back("clock made"); }
};

// Also an eng::Ref, so others can retain it and it may outlive its own purge.
class Calendar : public eng::Ref, public Singleton<Calendar> {
public:
    // Asking for the clock first makes it during this init, so "clock made" comes before the
    // calendar's own line. The comparison then tells whether instanceIfMade() already returns this
    // object while init is still running.
    void init() {
        Clock::getInstance();
        g_events.push_back(instanceIfMade() == this ? "calendar init, published" : "calendar init, unpublished");
    }
    ~Calendar() override { g_events.push_back("calendar gone"); }

private:
    friend class Singleton<Calendar>;
    Calendar() = default;
};

class SingletonTest : public vorn::test::GameFixture {
protected:
    // Cleared after the base set-up, so a singleton torn down or made there leaves no events in
    // the test's list.
    void SetUp() override {
        GameFixture::SetUp();
        g_events.clear();
    }
};

TEST_F(SingletonTest, MadeOncePublishedBeforeInitAndPurgedLatestFirst) {
    Calendar* calendar = Calendar::getInstance();
    // A second request must return the same object without running init again; the event list
    // below would otherwise hold a second calendar line.
    EXPECT_EQ(Calendar::getInstance(), calendar);
    EXPECT_EQ(g_events, (std::vector<std::string>{"clock made", "calendar init, published"}));

    g_events.clear();
    purgeEverySingleton();
    EXPECT_EQ(g_events, (std::vector<std::string>{"calendar gone", "clock gone"}))
        << "the calendar was made after the clock it uses, so it goes first";
    EXPECT_EQ(Calendar::instanceIfMade(), nullptr);
    EXPECT_EQ(Clock::instanceIfMade(), nullptr);
}

// Purging gives up one reference and forgets the pointer. It destroys the object only if nobody
// else holds one.
TEST_F(SingletonTest, APurgeDropsOnlyTheSingletonsOwnReference) {
    eng::RefPtr<Calendar> kept = Calendar::getInstance();
    Calendar::purge();
    EXPECT_EQ(Calendar::instanceIfMade(), nullptr);
    EXPECT_EQ(kept->referenceCount(), 1u) << "whoever retained it still holds it";
    // Empties the list so that the next comparison sees nothing but the effect of the last
    // release.
    g_events.clear();
    kept.reset();
    EXPECT_EQ(g_events, std::vector<std::string>{"calendar gone"});

    // The calendar's init made this clock, and purging the calendar alone left it in place.
    Clock::purge();
    Clock::purge();  // once gone, a purge does nothing
    EXPECT_EQ(Clock::instanceIfMade(), nullptr);
}

// Each through the accessor name the game calls, so a service that made itself some other way
// would outlive the purge and leak into the next test.
TEST_F(SingletonTest, EveryGameServiceIsGoneAfterAPurgeOfAll) {
    // Plain function pointers returning void* let services of unrelated types share one table. The
    // first makes or fetches the instance, the second only looks and must not make one.
    struct Service {
        const char* name;
        void* (*make)();
        void* (*made)();
    };
    const Service services[] = {
        {"GameDirector", [] { return static_cast<void*>(GameDirector::sharedDirector()); }, [] { return static_cast<void*>(GameDirector::instanceIfMade()); }},
        {"GameInfoManager", [] { return static_cast<void*>(GameInfoManager::getInstance()); }, [] { return static_cast<void*>(GameInfoManager::instanceIfMade()); }},
        {"MissionManager", [] { return static_cast<void*>(MissionManager::sharedManager()); }, [] { return static_cast<void*>(MissionManager::instanceIfMade()); }},
        {"MissionFilter", [] { return static_cast<void*>(MissionFilter::sharedFilter()); }, [] { return static_cast<void*>(MissionFilter::instanceIfMade()); }},
        {"AnimationEngine", [] { return static_cast<void*>(AnimationEngine::sharedEngine()); }, [] { return static_cast<void*>(AnimationEngine::instanceIfMade()); }},
        {"AnimatePacker", [] { return static_cast<void*>(AnimatePacker::getInstance()); }, [] { return static_cast<void*>(AnimatePacker::instanceIfMade()); }},
        {"SnapshotTools", [] { return static_cast<void*>(SnapshotTools::getInstance()); }, [] { return static_cast<void*>(SnapshotTools::instanceIfMade()); }},
        {"ActionKit", [] { return static_cast<void*>(ActionKit::sharedActionKit()); }, [] { return static_cast<void*>(ActionKit::instanceIfMade()); }},
        {"ActionTools", [] { return static_cast<void*>(ActionTools::getInstance()); }, [] { return static_cast<void*>(ActionTools::instanceIfMade()); }},
        {"Tools4GameControl", [] { return static_cast<void*>(Tools4GameControl::sharedTools4GameControl()); }, [] { return static_cast<void*>(Tools4GameControl::instanceIfMade()); }},
    };
    // All are made before the purge, so it has to clear the full set at once, including services
    // that depend on each other.
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        void* made = service.make();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(service.make(), made) << "one instance";
    }
    purgeEverySingleton();
    for (const Service& service : services) EXPECT_EQ(service.made(), nullptr) << service.name;
}

}  // namespace
