#pragma once
#include <optional>
#include <set>
#include <vector>

#include "Classes/bot/ScreenTaps.h"

namespace eng {
class Scene;
}

/// The trip a player makes between levels to spend gold on the stones, only through the screens:
/// from the win or fail popup to the role select, a stone's upgrade button, the upgrade screen's
/// level-up button while the gold shown covers the price and a reserve, back, and on to the
/// level to play next (after a win the role select that comes back is closed and the map's next
/// level tapped, since that role select would replay the level won). The ordinary stone, fired
/// every shot, goes first and stays ahead of the special stones. Like a new player it makes the
/// trip once it knows the upgrade screen: it has shown (the first win's lesson leads there) or
/// the role select shows a stone already upgraded.
class UpgradeErrand {
public:
    /// A stone the role select shows open, by its place there (0 the ordinary stone, 1 dapang,
    /// 2 tuhao), with its upgrade level.
    struct Stone {
        int role = 0;
        int level = 1;
    };
    /// The stone to upgrade and the level to buy it up to.
    struct Choice {
        int role = 0;
        int upTo = 1;
    };

    /// The next upgrade among `open`, leaving out the stones in `passedOver` (their next level
    /// could not be paid on this trip): the stone lowest in level, counting the ordinary stone
    /// `kOrdinaryLead` levels lower, the ordinary one first on a tie; bought up to where another
    /// stone comes first. None when every stone is at the top level or passed over.
    static std::optional<Choice> choose(const std::vector<Stone>& open, const std::set<int>& passedOver);
    /// Whether the upgrade screen, showing `level`, `price` and `gold`, is worth one more tap of
    /// level-up on the way to `upTo`: below the top level, and the gold keeps the reserve.
    static bool buys(int level, int upTo, int price, int gold);

    /// What the trip asks on `running` (a tap), seen now; none where it has nothing to do and the
    /// usual way on to the next level goes. Call every frame between levels.
    struct Step {
        enum class Act { Shop, OpenUpgrade, LevelUp, LeaveUpgrade, CloseRoleSelect };
        ScreenTaps::Touch touch;
        Act act = Act::Shop;
    };
    std::optional<Step> next(eng::Scene* running);
    /// `step`, the last one `next` gave, was tapped.
    void done(const Step& step);

    /// The ordinary stone is kept this many levels ahead of the special stones.
    static constexpr int kOrdinaryLead = 3;
    /// Gold kept back for the special stones' shots.
    static constexpr int kGoldReserve = 100;
    static constexpr int kTopLevel = 15;

private:
    void look(eng::Scene* running);
    std::optional<Step> onRoleSelect(eng::Scene* running);
    std::optional<Step> onUpgradeScreen(eng::Scene* running);

    /// A level ended since the last one began: the trip may be made.
    bool m_between = false;
    bool m_knowsUpgrades = false;
    bool m_afterWin = false;
    bool m_shopped = false;
    /// The upgrade screen has shown on this trip.
    bool m_visitedUpgrades = false;
    std::vector<Stone> m_seen;
    std::set<int> m_passedOver;
    std::optional<Choice> m_choice;
    /// The level the upgrade screen shows now.
    int m_shownLevel = 0;
};
