/*
 * Checks how messages travel over the shared notification centre: one that nobody observes has no
 * effect, and a gold amount arrives as a string whose sign decides whether the counter rises or
 * falls.
 */
#include "Classes/shell/MessageNames.h"

#include <gtest/gtest.h>

#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"

namespace {

// The level scene's rule for "gold_num_tag": the signed decimal text is added to the counter.
struct GoldCounter {
    int gold = 0;

    void listen() {
        eng::NotificationCenter::shared().addObserver(
            this, [this](eng::Ref* object) { gold += static_cast<eng::String*>(object)->intValue(); },
            msg::gold_num_tag);
    }
    // The callback holds a bare pointer to this counter and the centre outlives it, so the
    // registration has to end here.
    ~GoldCounter() { eng::NotificationCenter::shared().removeAllObservers(this); }
};

TEST(MessageNames, PostingAMessageNobodyObservesIsHarmless) {
    GoldCounter counter;
    counter.listen();
    eng::NotificationCenter::shared().postNotification(msg::lost_in_game);
    // The listening counter is registered for another name, so this 5 must not reach it.
    eng::NotificationCenter::shared().postNotification(msg::diaaamand_num_tag, eng::String::create("5"));
    EXPECT_EQ(counter.gold, 0);
}

TEST(MessageNames, GoldAmountsTravelAsSignedDecimalText) {
    GoldCounter counter;
    counter.gold = 200;
    counter.listen();
    eng::NotificationCenter::shared().postNotification(msg::gold_num_tag, eng::String::create("-50"));
    EXPECT_EQ(counter.gold, 150);
    eng::NotificationCenter::shared().postNotification(msg::gold_num_tag, eng::String::create("75"));
    EXPECT_EQ(counter.gold, 225);
}

}  // namespace
