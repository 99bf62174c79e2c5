#include "Classes/bot/UpgradeErrand.h"

#include <algorithm>
#include <string>

#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/menus/UI4LevelUpDone.h"
#include "Classes/objects/GoldCounterLayer.h"
#include "engine/core/Scene.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/Widget.h"

namespace {

using Stone = UpgradeErrand::Stone;

// The stones a level fires, as the role select lays them out: the ordinary stone, then the
// special stones of the left and right slots.
struct RoleButtons {
    const char* upgrade;
    const char* level;
};
constexpr RoleButtons kStoneRoles[] = {
    {"Button_shengji01", "LabelAtlas_lvshuzi01"},
    {"Button_shengji01_1", "LabelAtlas_lvshuzi01_0"},
    {"Button_shengji01_2", "LabelAtlas_lvshuzi01_1"},
};

// The popups' ways to the role select: the win popup's upgrade button, the fail popup's role button.
constexpr char kWinUpgradeButton[] = "Button_shengji";
constexpr char kFailRolesButton[] = "Button_lv";
constexpr char kRoleStartButton[] = "Button_kaishi";
constexpr char kRoleBackButton[] = "Button_fanhui";
constexpr char kLevelUpButton[] = "Button_shengjianniu";
constexpr char kUpgradeBackButton[] = "Button_fanhuianniu";
constexpr char kShownLevel[] = "LabelAtlas_lv_shuzi_0";
constexpr char kShownPrice[] = "LabelAtlas_xiaohaoshu2";

int rankOf(const Stone& stone) { return stone.level - (stone.role == 0 ? UpgradeErrand::kOrdinaryLead : 0); }

// The number a label widget under `root` draws; -1 when it is not drawn.
int numberShown(eng::Node* root, const char* name) {
    const auto* label = dynamic_cast<const eng::LabelAtlasWidget*>(eng::findWidget(root, name));
    return label && ScreenTaps::isDrawn(*label) ? ScreenTaps::numberOn(label->getStringValue()) : -1;
}

// A stone is open when its level shows and its upgrade button is not greyed.
std::vector<Stone> openStones(SelectRoleLayer* roles) {
    std::vector<Stone> open;
    for (int role = 0; role < static_cast<int>(std::size(kStoneRoles)); ++role) {
        const eng::Widget* upgrade = eng::findWidget(roles, kStoneRoles[role].upgrade);
        const int level = numberShown(roles, kStoneRoles[role].level);
        if (upgrade && upgrade->isEnabled() && level >= 1) open.push_back({role, level});
    }
    return open;
}

std::optional<UpgradeErrand::Step> tapOn(eng::Node* root, const std::string& name, UpgradeErrand::Step::Act act) {
    const std::optional<eng::Point> at = ScreenTaps::shownWidget(root, name);
    return at ? std::optional(UpgradeErrand::Step{ScreenTaps::Touch{*at}, act}) : std::nullopt;
}

}  // namespace

std::optional<UpgradeErrand::Choice> UpgradeErrand::choose(const std::vector<Stone>& open, const std::set<int>& passedOver) {
    std::vector<Stone> candidates;
    for (const Stone& stone : open)
        if (stone.level < kTopLevel && !passedOver.count(stone.role)) candidates.push_back(stone);
    if (candidates.empty()) return std::nullopt;
    const auto first = [](const Stone& a, const Stone& b) {
        return rankOf(a) != rankOf(b) ? rankOf(a) < rankOf(b) : a.role < b.role;
    };
    const Stone best = *std::min_element(candidates.begin(), candidates.end(), first);
    const int lead = best.level - rankOf(best);
    Choice choice{best.role, kTopLevel};
    // Bought while it still comes first: below the rank of each other stone (on a tie the one
    // earlier in the row comes first).
    for (const Stone& other : candidates) {
        if (other.role == best.role) continue;
        const int until = rankOf(other) + lead + (best.role < other.role ? 1 : 0);
        choice.upTo = std::min(choice.upTo, until);
    }
    return choice;
}

bool UpgradeErrand::buys(int level, int upTo, int price, int gold) {
    return level >= 1 && level < std::min(upTo, kTopLevel) && price >= 0 && gold - price >= kGoldReserve;
}

void UpgradeErrand::look(eng::Scene* running) {
    if (ScreenTaps::showsMissions(running)) {  // a level begins: the trip is over
        const bool knows = m_knowsUpgrades;
        *this = UpgradeErrand();
        m_knowsUpgrades = knows;
    }
    if (ScreenTaps::shownWidget(running, ScreenTaps::kNextLevelButton)) {
        m_between = true;
        m_afterWin = true;
    }
    if (ScreenTaps::shownWidget(running, ScreenTaps::kRetryButton)) {
        m_between = true;
        m_afterWin = false;
    }
    if (const UI4LevelUpDone* screen = ScreenTaps::findIn<UI4LevelUpDone>(running); screen && ScreenTaps::isDrawn(*screen)) {
        m_visitedUpgrades = true;
        m_knowsUpgrades = true;
    }
    if (SelectRoleLayer* roles = ScreenTaps::findIn<SelectRoleLayer>(running); roles && ScreenTaps::isDrawn(*roles))
        for (const Stone& stone : openStones(roles)) m_knowsUpgrades = m_knowsUpgrades || stone.level > 1;
}

std::optional<UpgradeErrand::Step> UpgradeErrand::next(eng::Scene* running) {
    if (!running) return std::nullopt;
    look(running);
    if (!m_between || !m_knowsUpgrades) return std::nullopt;
    if (ScreenTaps::showsResult(running)) {
        // Levels never seen yet are worth a look; once seen, only a stone below the top.
        const bool worthIt = m_seen.empty() || choose(m_seen, {});
        if (m_shopped || !worthIt) return std::nullopt;
        return tapOn(running, m_afterWin ? kWinUpgradeButton : kFailRolesButton, Step::Act::Shop);
    }
    if (std::optional<Step> step = onUpgradeScreen(running)) return step;
    return onRoleSelect(running);
}

std::optional<UpgradeErrand::Step> UpgradeErrand::onRoleSelect(eng::Scene* running) {
    SelectRoleLayer* roles = ScreenTaps::findIn<SelectRoleLayer>(running);
    if (!roles || !ScreenTaps::shownWidget(roles, kRoleStartButton)) return std::nullopt;
    m_seen = openStones(roles);
    m_choice = choose(m_seen, m_passedOver);
    if (m_choice) return tapOn(roles, kStoneRoles[m_choice->role].upgrade, Step::Act::OpenUpgrade);
    // Its start would play the level just won again after the upgrade screen, or, from a fail
    // popup straight, the level after the one lost: then it is closed, and the map or the popup
    // leads on.
    if (m_afterWin == m_visitedUpgrades) return tapOn(roles, kRoleBackButton, Step::Act::CloseRoleSelect);
    return std::nullopt;
}

std::optional<UpgradeErrand::Step> UpgradeErrand::onUpgradeScreen(eng::Scene* running) {
    UI4LevelUpDone* screen = ScreenTaps::findIn<UI4LevelUpDone>(running);
    if (!screen || !ScreenTaps::isDrawn(*screen)) return std::nullopt;
    m_shownLevel = numberShown(screen, kShownLevel);
    const int price = numberShown(screen, kShownPrice);
    const GoldCounterLayer* counter = screen->getGoldCounter();
    const int gold = counter && ScreenTaps::isDrawn(*counter) ? counter->getNumber() : 0;
    // Brought here by a lesson, with nothing chosen, it only leaves.
    if (m_choice && buys(m_shownLevel, m_choice->upTo, price, gold))
        if (std::optional<Step> levelUp = tapOn(screen, kLevelUpButton, Step::Act::LevelUp)) return levelUp;
    return tapOn(screen, kUpgradeBackButton, Step::Act::LeaveUpgrade);
}

void UpgradeErrand::done(const Step& step) {
    switch (step.act) {
        case Step::Act::Shop: m_shopped = true; break;
        case Step::Act::LeaveUpgrade:
            // Left short of the level it was meant to reach, for want of gold: not again on this trip.
            if (m_choice && m_shownLevel < m_choice->upTo) m_passedOver.insert(m_choice->role);
            m_choice.reset();
            break;
        case Step::Act::CloseRoleSelect: m_visitedUpgrades = false; break;
        case Step::Act::OpenUpgrade:
        case Step::Act::LevelUp: break;
    }
}
