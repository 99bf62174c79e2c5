/*
 * Fills the mission popup from two sources: the profile tells which of the level's goals are
 * reached, and the mission table gives their texts. init loads the layout, binds the confirm
 * button and finds the marks, then showMarks switches the marks and showTexts places a label
 * beside them. A missing mark or table row costs that goal its mark or text and nothing more,
 * while a missing layout or button makes init fail.
 */
#include "Classes/hud/UIPopMission.h"

#include <string>
#include <vector>

#include "Classes/data/MissionManager.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Label.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {

// Indexed by goal, as is the list below; the order here decides which row of the board a goal
// gets.
constexpr const char* kOpenMarks[] = {"ImageView_wwc_0_0", "ImageView_wwc_0", "ImageView_wwc"};
constexpr const char* kReachedMarks[] = {"ImageView_ywc_0_0", "ImageView_ywc_0", "ImageView_ywc"};
// Each goal's line sits on its row of the board, between the row's name and its mark.
constexpr float kTextLeft = 150;
// The text box runs from x 150 to x 355.
constexpr float kTextWidth = 205;
constexpr float kTextSize = 16;
constexpr char kTextFont[] = "sans";
const eng::Color3B kTextColour{106, 58, 16};

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

}  // namespace

bool UIPopMission::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(480, 800));
    setAnchorPoint(eng::Point(0, 0));
    setPosition(eng::Point(0, 0));
    eng::UILayer* ui = eng::UILayer::create();
    addChild(ui, 1);
    m_root = ui->addWidgetFromJsonFile(kLayout);
    if (!m_root) return false;  // logged by the reader; a popup without its button could never be left
    m_panel = eng::findWidget(m_root, "Panel_20");
    m_confirm = LayoutButtons::bind(m_root, kLayout, "Button_renwuqueren", kConfirmTag, [](eng::Widget*) {
        eng::NotificationCenter::shared().postNotification(msg::show_game_scene_num, nullptr);
        eng::Director::shared().popScene();
    });
    if (!m_confirm) return false;
    // The marks have to be found before showMarks and showTexts run: the first toggles them and
    // the second takes its row heights from them.
    for (int goal = 0; goal < kGoalCount; ++goal) {
        m_openMarks[goal] = eng::findWidget(m_root, kOpenMarks[goal]);
        m_reachedMarks[goal] = eng::findWidget(m_root, kReachedMarks[goal]);
    }
    const int chapter = profile().getIntByTag(ProfileKeys::kSceneNumber);
    const int level = profile().getIntByTag(ProfileKeys::kGameNumber);
    showMarks(level);
    showTexts(chapter, level);
    return true;
}

void UIPopMission::showMarks(int level) {
    for (int goal = 0; goal < kGoalCount; ++goal) {
        const bool reached = profile().getBoolByTag(ProfileKeys::kLevelBonusGoal.name(level, goal));
        // The two marks are set to opposite states, so a goal never shows as open and reached
        // together.
        if (m_openMarks[goal]) m_openMarks[goal]->setVisible(!reached);
        if (m_reachedMarks[goal]) m_reachedMarks[goal]->setVisible(reached);
    }
}

// The texts come from the level's rows of the mission table, in table order; a goal without a
// row keeps its mark and shows no text.
void UIPopMission::showTexts(int chapter, int level) {
    const std::vector<Mission_Data> missions = MissionManager::sharedManager()->getMissionDatasByIds(chapter, level);
    // Stops at the shorter of the two: with two rows the third goal gets no text, and a fourth row
    // would be ignored.
    for (int goal = 0; goal < kGoalCount && goal < static_cast<int>(missions.size()); ++goal) {
        // Either mark will do, since it is used here for its height and not for whether it is
        // visible.
        const eng::Widget* mark = m_openMarks[goal] ? m_openMarks[goal] : m_reachedMarks[goal];
        if (!mark) continue;
        // A mission with id 7 is looked up as "mission_7", with the table's own content passed
        // along; the goal's gold and the unit are then appended.
        const std::string text = GameText::translated("mission_" + std::to_string(missions[goal].id), missions[goal].content) +
                                 "  +" + std::to_string(GameWorldLayer::bonusGoalGold(goal)) + GameText::text("gold_unit");
        eng::Label* label =
            eng::Label::create(text, kTextFont, kTextSize, eng::Size(kTextWidth, 0), eng::TextAlignment::Left);
        if (!label) continue;
        label->setAnchorPoint(eng::Point(0, 0.5f));
        // With the anchor at mid-height the line is centred on the mark. The mark's y is used
        // unconverted, which holds while its parent shares this layer's origin and scale.
        label->setPosition(kTextLeft, mark->getPositionY());
        label->setColor(kTextColour);
        // Above the widget layer, which was added at 1.
        addChild(label, 2);
        m_goalTexts[goal] = label;
    }
}
