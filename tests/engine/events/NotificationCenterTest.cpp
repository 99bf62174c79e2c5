/*
 * Runs observers that append tags to a log and compares the exact order of calls with an expected
 * list. The cases cover matching by name, registrations changed from inside a callback, duplicate
 * and absent entries, and the lifetime of the posted object. The center is one shared instance and
 * its callbacks capture the fixture or a test's locals, so no registration may outlive its test;
 * TearDown sees to that.
 */
#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

namespace {

using eng::NotificationCenter;
using eng::Ref;

// Public so that the cases of a table can set themselves up through the fixture.
class NotificationCenterTest : public ::testing::Test {
public:
    void TearDown() override {
        // The callbacks still registered hold references to locals of the finished test body, so
        // they have to go before anything can post again.
        center().removeEverything();
        eng::AutoreleasePool::shared().drain();
    }
    static NotificationCenter& center() { return NotificationCenter::shared(); }

    /// Registers an observer that writes `tag` into the log and then runs `also`.
    void observe(const void* target, const std::string& name, const std::string& tag,
                 std::function<void()> also = nullptr) {
        // The lambda copies tag and also because it runs at a later post, when the arguments of
        // this call are gone. The fixture itself is captured by bare pointer.
        center().addObserver(target, [this, tag, also](Ref*) {
            // The tag is logged before the extra action runs, so whatever a nested post logs comes
            // after the entry of the observer that posted it.
            heard.push_back(tag);
            // Calling an empty std::function throws std::bad_function_call, so the default of
            // nullptr has to be skipped.
            if (also) also();
        }, name);
    }

    std::vector<std::string> heard;
    int a = 0, b = 0, c = 0;  // their addresses serve as observer identities
};

TEST_F(NotificationCenterTest, DeliversToObserversOfTheNameInRegistrationOrderWithTheObject) {
    std::vector<Ref*> objects;
    center().addObserver(&a, [&](Ref* o) { objects.push_back(o); heard.push_back("a"); }, "gold_num_tag");
    observe(&b, "vorn_hurt", "b");
    center().addObserver(&c, [&](Ref* o) { objects.push_back(o); heard.push_back("c"); }, "gold_num_tag");
    observe(&a, "gold_num_tag_2", "a2");  // a name that merely starts alike does not match

    Ref* amount = eng::String::create("-50");
    center().postNotification("gold_num_tag", amount);
    // A post without listeners must leave both lists as they are.
    center().postNotification("nobody_listens");

    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    // Comparing pointers shows that both observers got the very object that was posted, not an
    // equal string.
    EXPECT_EQ(objects, (std::vector<Ref*>{amount, amount}));
}

TEST_F(NotificationCenterTest, ChangesMadeDuringAPostAreSafe) {
    // The first post shows what a change does to the delivery already under way, the second what
    // it leaves behind. The fixture is a parameter of setUp because the lambdas in the table
    // capture nothing.
    struct Case {
        const char* what;
        std::function<void(NotificationCenterTest&)> setUp;
        std::vector<std::string> firstPost;
        std::vector<std::string> secondPost;
    };
    const std::vector<Case> cases = {
        {"a later observer removed by an earlier one is not called",
         [](NotificationCenterTest& t) {
             // The target b is registered by the time this runs and is next in line, so the post
             // has to notice the removal between two calls: a logs, b is skipped, c logs.
             t.observe(&t.a, "m", "a", [&t] { center().removeObserver(&t.b, "m"); });
             t.observe(&t.b, "m", "b");
             t.observe(&t.c, "m", "c");
         },
         {"a", "c"}, {"a", "c"}},
        {"an observer removing itself still lets the others run",
         [](NotificationCenterTest& t) {
             t.observe(&t.a, "m", "a", [&t] { center().removeObserver(&t.a, "m"); });
             t.observe(&t.b, "m", "b");
         },
         {"a", "b"}, {"b"}},
        {"an observer added during a post first hears the next one",
         [](NotificationCenterTest& t) {
             t.observe(&t.a, "m", "a", [&t] {
                 // Without this check the second post would try to register c again. As c joins
                 // behind b, that post gives a, b, c.
                 if (!center().hasObserver(&t.c, "m")) t.observe(&t.c, "m", "c");
             });
             t.observe(&t.b, "m", "b");
         },
         {"a", "b"}, {"a", "b", "c"}},
        {"removing every observation of a target mid-post",
         [](NotificationCenterTest& t) {
             t.observe(&t.a, "m", "a", [&t] { center().removeAllObservers(&t.b); });
             t.observe(&t.b, "m", "b");
             t.observe(&t.b, "other", "b-other");
         },
         {"a"}, {"a"}},
        {"a nested post runs to completion inside the outer one",
         [](NotificationCenterTest& t) {
             t.observe(&t.a, "m", "a", [] { center().postNotification("inner"); });
             t.observe(&t.b, "inner", "inner");
             t.observe(&t.c, "m", "c");
         },
         {"a", "inner", "c"}, {"a", "inner", "c"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases reuse the same addresses and the name "m", so observers left from the case
        // before would mix with the new ones.
        center().removeEverything();
        test.setUp(*this);
        // The log still holds the second post of the preceding case.
        heard.clear();
        center().postNotification("m");
        EXPECT_EQ(heard, test.firstPost);
        heard.clear();
        center().postNotification("m");
        EXPECT_EQ(heard, test.secondPost);
    }
}

TEST_F(NotificationCenterTest, RegistrationBookkeeping) {
    observe(&a, "m", "a");
    // The first registration stays in force and this one is dropped, so "a again" never shows up
    // in the log.
    observe(&a, "m", "a again");  // one registration per target and name
    observe(&a, "n", "a on n");
    observe(&b, "m", "b");
    center().removeObserver(&c, "m");      // never registered
    center().removeObserver(&b, "absent");  // registered, but not for this name
    center().removeAllObservers(&c);

    center().postNotification("m");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));

    // This takes a off both "m" and "n". Of the three registrations (a on m, a on n, b on m) one
    // is left.
    center().removeAllObservers(&a);
    heard.clear();
    center().postNotification("m");
    center().postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    EXPECT_EQ(center().observerCount(), 1u);
}

// Reports its own destruction through a flag of the caller, which must outlive the object because
// it is held by reference.
class Watched : public Ref {
public:
    explicit Watched(bool& destroyed) : m_destroyed(destroyed) {}
    ~Watched() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

TEST_F(NotificationCenterTest, KeepsThePostedObjectAliveWhileObserversRun) {
    bool destroyed = false;
    Watched* object = new Watched(destroyed);  // the poster holds the only reference
    bool aliveInSecondObserver = false;
    center().addObserver(&a, [&](Ref* o) { o->release(); }, "m");  // drops the poster's reference
    // Reads the flag and not the object, so the check itself stays valid even if the object were
    // already gone.
    center().addObserver(&b, [&](Ref*) { aliveInSecondObserver = !destroyed; }, "m");

    center().postNotification("m", object);

    EXPECT_TRUE(aliveInSecondObserver);
    // The post has to give up its own hold when it returns; otherwise the object would leak and
    // the flag stay false.
    EXPECT_TRUE(destroyed);
}

}  // namespace
