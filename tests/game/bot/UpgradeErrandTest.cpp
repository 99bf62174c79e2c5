// The order in which the bot buys stone levels between levels: the ordinary stone first, kept a
// few levels ahead of the special stones, each stone bought while it comes first, none past the
// top level, and never the gold kept in reserve.

#include "Classes/bot/UpgradeErrand.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

namespace {

using Stone = UpgradeErrand::Stone;

// These roles double as positions: the trip test below uses a role as an index into its list of
// open stones, so the numbers and the order of that list must agree.
constexpr int kOrdinary = 0;
constexpr int kDapang = 1;
constexpr int kTuhao = 2;

TEST(UpgradeErrandTest, ChoosesTheStoneThatComesFirstAndHowFarToBuyIt) {
    struct Case {
        const char* situation;
        std::vector<Stone> open;
        std::set<int> passedOver;
        std::optional<int> role;
        // Not compared when no role is expected; the zeros in those rows are fillers.
        int upTo;
    };
    // With special stones open, the ordinary one is bought up to four levels above the lower of
    // them: to 5 while one is at 1, to 6 once both are at 2. Between the specials the lower goes
    // first and the left one wins a tie, so Dapang at 9 is bought past Tuhao's 12, up to 13. A
    // stone left without a rival may go to 15.
    const Case cases[] = {
        {"only the ordinary stone", {{kOrdinary, 1}}, {}, kOrdinary, 15},
        {"a fresh set: the ordinary stone up to its lead", {{kOrdinary, 1}, {kDapang, 1}, {kTuhao, 1}}, {}, kOrdinary, 5},
        {"the ordinary stone ahead: the left special stone", {{kOrdinary, 5}, {kDapang, 1}, {kTuhao, 1}}, {}, kDapang, 2},
        {"then the right one", {{kOrdinary, 5}, {kDapang, 2}, {kTuhao, 1}}, {}, kTuhao, 2},
        {"all level again: the ordinary stone", {{kOrdinary, 5}, {kDapang, 2}, {kTuhao, 2}}, {}, kOrdinary, 6},
        {"the ordinary stone at the top", {{kOrdinary, 15}, {kDapang, 9}, {kTuhao, 12}}, {}, kDapang, 13},
        {"the ordinary stone too dear this time", {{kOrdinary, 4}, {kDapang, 1}}, {kOrdinary}, kDapang, 15},
        {"every stone at the top", {{kOrdinary, 15}, {kDapang, 15}, {kTuhao, 15}}, {}, std::nullopt, 0},
        {"every stone too dear", {{kOrdinary, 7}, {kDapang, 3}}, {kOrdinary, kDapang}, std::nullopt, 0},
        {"nothing open", {}, {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<UpgradeErrand::Choice> choice = UpgradeErrand::choose(c.open, c.passedOver);
        // Asserted because the checks after it read both optionals; rows in which neither has a
        // value end at the next line.
        ASSERT_EQ(choice.has_value(), c.role.has_value()) << c.situation;
        if (!choice) continue;
        EXPECT_EQ(choice->role, *c.role) << c.situation;
        EXPECT_EQ(choice->upTo, c.upTo) << c.situation;
    }
}

// Trip after trip with gold enough, the levels come in this order, and the ordinary stone never
// falls behind.
TEST(UpgradeErrandTest, WithGoldEnoughTheOrdinaryStoneLeadsAndTheOthersFollowInTurn) {
    std::vector<Stone> open = {{kOrdinary, 1}, {kDapang, 1}, {kTuhao, 1}};
    std::vector<int> bought;
    while (const std::optional<UpgradeErrand::Choice> choice = UpgradeErrand::choose(open, {})) {
        Stone& stone = open[choice->role];
        // A choice that aims no higher than the present level would buy nothing and come back
        // unchanged, so without this stop the loop would never end.
        ASSERT_LT(stone.level, choice->upTo);
        for (; stone.level < choice->upTo; ++stone.level) bought.push_back(choice->role);
        EXPECT_GE(open[kOrdinary].level, std::min(15, std::max(open[kDapang].level, open[kTuhao].level)));
    }
    // Four ordinary levels lift that stone from 1 to 5, then Dapang and Tuhao each reach 2. That
    // moves the ordinary stone's aim to 6, and the round of three begins again.
    const std::vector<int> firstLevels(bought.begin(), bought.begin() + 9);
    EXPECT_EQ(firstLevels, (std::vector<int>{kOrdinary, kOrdinary, kOrdinary, kOrdinary, kDapang, kTuhao, kOrdinary,
                                            kDapang, kTuhao}));
    // Each stone climbs from 1 to 15, which is 14 purchases, so 42 in all.
    EXPECT_EQ(bought.size(), 3u * 14u) << "every stone once to the top";
}

TEST(UpgradeErrandTest, BuysALevelOnlyBelowItsAimAndTheTopWithTheReserveLeft) {
    struct Case {
        const char* situation;
        int level;
        int upTo;
        int price;
        int gold;
        bool buys;
    };
    const int reserve = UpgradeErrand::kGoldReserve;
    // What is left after paying must be at least the reserve: at a price of 116, gold of 116 plus
    // the reserve buys and one less does not. The first row also limits the reserve to 884. The
    // last three rows have gold to spare, so there it is the level that refuses, with -1 standing
    // for one that could not be read.
    const Case cases[] = {
        {"well paid", 3, 6, 116, 1000, true},
        {"the reserve just kept", 3, 6, 116, 116 + reserve, true},
        {"a gold short of the reserve", 3, 6, 116, 115 + reserve, false},
        {"at its aim", 6, 6, 199, 5000, false},
        {"at the top", 15, 15, 0, 5000, false},
        {"the level not readable", -1, 6, 116, 5000, false},
    };
    for (const Case& c : cases) EXPECT_EQ(UpgradeErrand::buys(c.level, c.upTo, c.price, c.gold), c.buys) << c.situation;
}

}  // namespace
