/*
 * Feeds made-up touches to the shared dispatcher and checks, mostly through a log written by
 * recording delegates, who hears which phase. A new touch is offered to the delegates in order of
 * priority; those that return true claim it and hear its later phases, and a claimer that swallows
 * ends the offer. Further tests change the delegates from inside a callback, run two touches at
 * once, convert window pixels, switch dispatch off and reuse an id. The dispatcher is reset around
 * each test because its state is shared.
 */
#include "engine/events/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Touch.h"
#include "engine/events/TouchDelegate.h"

namespace {

using eng::AffineTransform;
using eng::Point;
using eng::Touch;
using eng::TouchDispatcher;

/// Writes every call it receives into a shared log as "<name> <phase> <id>".
class Recorder : public eng::TouchDelegate {
public:
    // The log is kept by reference and must outlive the recorder. The fixture declares log before
    // recorders, so it is destroyed after them.
    Recorder(std::string name, bool claims, std::vector<std::string>& log)
        : m_name(std::move(name)), m_claims(claims), m_log(log) {}

    bool onTouchBegan(Touch* touch) override {
        // The call is logged before the hook runs, so the entry stands even if the hook removes
        // this delegate.
        note("began", touch);
        if (onBegan) onBegan();
        // The hook cannot change the answer: a delegate that removes itself or others in onBegan
        // still returns its fixed claim.
        return m_claims;
    }
    void onTouchMoved(Touch* touch) override {
        note("moved", touch);
        if (onMoved) onMoved();
    }
    void onTouchEnded(Touch* touch) override { note("ended", touch); }
    void onTouchCancelled(Touch* touch) override { note("cancelled", touch); }

    std::function<void()> onBegan;
    std::function<void()> onMoved;
    Point lastLocation;

private:
    void note(const char* phase, Touch* touch) {
        m_log.push_back(m_name + " " + phase + " " + std::to_string(touch->getId()));
        lastLocation = touch->getLocation();
    }

    std::string m_name;
    bool m_claims;
    std::vector<std::string>& m_log;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { dispatcher().reset(); }
    // The recorders die with the fixture after TearDown, so the dispatcher has to forget their
    // addresses first.
    void TearDown() override { dispatcher().reset(); }
    static TouchDispatcher& dispatcher() { return TouchDispatcher::shared(); }

    // Makes a recorder without registering it, for tests that add it later or want a stranger. The
    // vector may grow, but each recorder stays at its own heap address, so the returned reference
    // remains valid until the fixture ends.
    Recorder& make(const std::string& name, bool claims) {
        recorders.push_back(std::make_unique<Recorder>(name, claims, log));
        return *recorders.back();
    }
    // Makes a recorder and registers it at once. The order of these calls matters when priorities
    // are equal.
    Recorder& add(const std::string& name, int priority, bool swallows, bool claims) {
        Recorder& recorder = make(name, claims);
        dispatcher().addTargetedDelegate(&recorder, priority, swallows);
        return recorder;
    }
    // One complete touch with a single move. The dispatch calls take design points, unlike
    // touchBegan and its companions, which take window pixels.
    static void tap(int id) {
        dispatcher().dispatchBegan(id, {10, 10});
        dispatcher().dispatchMoved(id, {12, 12});
        dispatcher().dispatchEnded(id, {12, 12});
    }

    std::vector<std::string> log;
    std::vector<std::unique_ptr<Recorder>> recorders;
};

TEST_F(TouchDispatcherTest, PriorityClaimAndSwallowDecideWhoHearsATouch) {
    struct Delegate {
        const char* name;
        int priority;
        bool swallows;
        bool claims;
    };
    struct Case {
        const char* what;
        std::vector<Delegate> delegates;  // in order of addition
        std::vector<std::string> expected;
    };
    // Each tap sends began, moved and ended, so a delegate that only shows a began line declined
    // the touch. In the ink case, ink at -30 claims without swallowing, world at 0 claims too, and
    // both then hear moved and ended in the same order.
    const std::vector<Case> cases = {
        {"lower priority runs first whatever the order of addition",
         {{"world", 0, true, true}, {"vorn", -110, true, false}},
         {"vorn began 1", "world began 1", "world moved 1", "world ended 1"}},
        {"equal priorities run in order of addition",
         {{"first", 5, false, false}, {"second", 5, false, false}},
         {"first began 1", "second began 1"}},
        {"a swallowing claimer keeps the touch from later delegates",
         {{"world", 0, true, true}, {"vorn", -110, true, true}},
         {"vorn began 1", "vorn moved 1", "vorn ended 1"}},
        {"a non-swallowing claimer shares the touch with later claimers",
         {{"world", 0, true, true}, {"ink", -30, false, true}},
         {"ink began 1", "world began 1", "ink moved 1", "world moved 1", "ink ended 1", "world ended 1"}},
        {"a swallowing delegate that declines does not stop the touch",
         {{"dialog", -140, true, false}, {"world", 0, true, true}},
         {"dialog began 1", "world began 1", "world moved 1", "world ended 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Recorders of earlier cases stay alive in the fixture and would go on hearing touches if
        // they were still registered.
        dispatcher().reset();
        log.clear();
        for (const Delegate& d : test.delegates) add(d.name, d.priority, d.swallows, d.claims);
        tap(1);
        EXPECT_EQ(log, test.expected);
    }
}

TEST_F(TouchDispatcherTest, SetPriorityReordersDelegates) {
    Recorder& first = add("first", 0, false, false);
    add("second", 1, false, false);
    // Moves first from 0 to 2, behind second at 1, although it was added earlier.
    dispatcher().setPriority(2, &first);
    // Setting a priority must not register the delegate as a side effect, or its began line would
    // appear in the log.
    dispatcher().setPriority(7, &make("unregistered", false));  // ignored
    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"second began 1", "first began 1"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchTakeEffectSafely) {
    // The ink wipes itself away while the touch moves over it; the world keeps the touch.
    Recorder& ink = add("ink", -30, false, true);
    add("world", 0, true, true);
    // Only made here, so that the hook below can register it in the middle of a dispatch.
    Recorder& dialog = make("dialog", true);
    // At -140 the dialog sorts ahead of ink, which is being called at that moment. The offer under
    // way must neither call the dialog nor call ink a second time.
    ink.onBegan = [&] { dispatcher().addTargetedDelegate(&dialog, -140, true); };
    // Ink is a claimer of the touch when it goes. World must still get this same move, and ink no
    // ended.
    ink.onMoved = [&] { dispatcher().removeDelegate(&ink); };

    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ink began 1", "world began 1", "ink moved 1", "world moved 1",
                                             "world ended 1"}));
    EXPECT_FALSE(dispatcher().hasDelegate(&ink));

    // The dialog added during the first touch takes the next one.
    log.clear();
    tap(2);
    // The dialog claims and swallows, so world, though still registered, hears nothing of touch 2.
    EXPECT_EQ(log, (std::vector<std::string>{"dialog began 2", "dialog moved 2", "dialog ended 2"}));
}

TEST_F(TouchDispatcherTest, ADelegateRemovedByAnEarlierOneHearsNothingMore) {
    Recorder& first = add("first", -10, false, true);
    Recorder& second = add("second", 0, false, true);
    // The first delegate claims without swallowing, so without this removal second would have been
    // offered the touch next.
    first.onBegan = [&] { dispatcher().removeDelegate(&second); };
    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first began 1", "first moved 1", "first ended 1"}));

    // Removing everything mid-dispatch, and removing what is not there, is harmless.
    dispatcher().addTargetedDelegate(&second, 0, false);
    // The running delegate is removed too. It still returns true for touch 2, but that claim must
    // not bring it the moved and ended that follow.
    first.onBegan = [] { dispatcher().removeAllDelegates(); };
    dispatcher().removeDelegate(&make("stranger", false));
    log.clear();
    tap(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first began 2"}));
    EXPECT_EQ(dispatcher().delegateCount(), 0u);
}

TEST_F(TouchDispatcherTest, KeepsSimultaneousTouchesApart) {
    // Each delegate claims only touches that start on its half of the screen.
    struct Half : eng::TouchDelegate {
        Half(float left, std::vector<std::string>& log, const char* name) : left(left), log(log), name(name) {}
        // The range is half open: left takes x from 0 up to but not including 240, right from 240
        // up to but not including 480, so no x belongs to both.
        bool onTouchBegan(Touch* t) override { return t->getLocation().x >= left && t->getLocation().x < left + 240; }
        void onTouchMoved(Touch* t) override { log.push_back(name + (" moved " + std::to_string(t->getId()))); }
        void onTouchEnded(Touch* t) override { log.push_back(name + (" ended " + std::to_string(t->getId()))); }
        float left;
        std::vector<std::string>& log;
        std::string name;
    } left(0, log, "left"), right(240, log, "right");
    dispatcher().addTargetedDelegate(&left, 0, true);
    // Both have the same priority and swallow. The touch at x 300 is offered to left first, which
    // declines, and so still reaches right.
    dispatcher().addTargetedDelegate(&right, 0, true);

    dispatcher().dispatchBegan(7, {100, 50});
    dispatcher().dispatchBegan(9, {300, 50});
    // The moves come in the opposite order of the begans, so each must be matched by id and not by
    // which touch is oldest or newest.
    dispatcher().dispatchMoved(9, {310, 60});
    dispatcher().dispatchMoved(7, {90, 40});
    dispatcher().dispatchEnded(7, {90, 40});
    dispatcher().dispatchMoved(7, {0, 0});  // id 7 is gone: ignored
    dispatcher().dispatchEnded(9, {320, 70});

    EXPECT_EQ(log, (std::vector<std::string>{"right moved 9", "left moved 7", "left ended 7", "right ended 9"}));
    // An ended touch is dropped from the dispatcher, so looking up its id gives null.
    EXPECT_EQ(dispatcher().touchWithId(9), nullptr);
}

TEST_F(TouchDispatcherTest, ConvertsWindowPixelsToDesignPoints) {
    // A 240×400 window showing the 480×800 design: y flips and every pixel is two points.
    dispatcher().setWindowToDesign(AffineTransform{2, 0, 0, -2, 0, 800});
    struct Probe : eng::TouchDelegate {
        bool onTouchBegan(Touch* t) override { began = t->getLocation(); return true; }
        void onTouchMoved(Touch* t) override {
            // The positions are copied during the callback, because the touch is over by the time
            // they are checked.
            moved = t->getLocation();
            previous = t->getPreviousLocation();
            start = t->getStartLocation();
        }
        Point began, moved, previous, start;
    } probe;
    dispatcher().addTargetedDelegate(&probe, 0, true);

    // Window pixel (0, 0) becomes (2 * 0, 800 - 2 * 0) = (0, 800), the top left of the design. The
    // move to (10, 100) becomes (20, 800 - 200) = (20, 600).
    dispatcher().touchBegan(1, {0, 0});
    dispatcher().touchMoved(1, {10, 100});
    dispatcher().touchEnded(1, {10, 100});

    EXPECT_EQ(probe.began, Point(0, 800));
    EXPECT_EQ(probe.moved, Point(20, 600));
    // The earlier position is converted as well. After a single move it equals the start.
    EXPECT_EQ(probe.previous, Point(0, 800));
    EXPECT_EQ(probe.start, Point(0, 800));
}

TEST_F(TouchDispatcherTest, DropsInputWhileDispatchIsOff) {
    add("button", 0, true, true);
    dispatcher().dispatchBegan(1, {10, 10});  // claimed before the transition starts
    dispatcher().setDispatchEvents(false);
    dispatcher().dispatchMoved(1, {11, 11});
    dispatcher().dispatchEnded(1, {11, 11});
    // A whole touch that begins and ends while dispatch is off must leave no trace.
    tap(2);
    dispatcher().setDispatchEvents(true);
    dispatcher().dispatchMoved(1, {12, 12});  // the touch ended while off and is forgotten

    // The claimer gets neither an ended nor a cancelled for the touch that was lost while dispatch
    // was off.
    EXPECT_EQ(log, (std::vector<std::string>{"button began 1"}));
    EXPECT_EQ(dispatcher().touchWithId(1), nullptr);
}

TEST_F(TouchDispatcherTest, ABeganForAnIdStillDownCancelsTheStaleTouch) {
    add("button", 0, true, true);
    dispatcher().dispatchBegan(1, {10, 10});
    // No ended came for the first touch, so its claimer is told it was cancelled before the same
    // id is offered as a new touch. The single ended below then closes only the new one.
    dispatcher().dispatchBegan(1, {20, 20});
    dispatcher().dispatchEnded(1, {20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"button began 1", "button cancelled 1", "button began 1",
                                             "button ended 1"}));
}

}  // namespace
