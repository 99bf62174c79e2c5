#pragma once
#include <string>
#include <vector>

#include "Classes/menus/MenuGold.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"

namespace eng {
class Button;
class Sprite;
class Widget;
}  // namespace eng

/// The weapon-upgrade screen of the menu scene: one role (stone character) with its icon, its
/// upgrade level, the price of the next level, its attack, effect time and range now and at the
/// next level (bars measured against level 15), the wallet's gold and a column of rising arrows.
/// The level-up button buys one level for gold, up to 15, with a short show of light, stars and
/// jumping letters; back returns to the map with the role select over it. Built from
/// "ui/UI_shengji_1.json", 480×800 at the origin. The menu scene creates it hidden and, each time
/// it shows it, calls `updataCellMeg`, `updateNoMoney` and `updateManJi` in that order.
class UI4LevelUpDone : public eng::Layer {
public:
    static constexpr int kSlotCount = 10;
    /// Upgrade level of each weapon slot, mirrored from the profile's "stone%d".
    static int m_LV_ID[kSlotCount];
    /// The role shown, 0 to 6 in the role select's order; set before the screen is shown.
    static int wuQiid;
    /// 1 asks the screen to show the wallet's gold again (then back to 0).
    static int m_gChange;

    static UI4LevelUpDone* create() { return eng::createAutoreleased<UI4LevelUpDone>(); }
    bool init() override;

    /// Shows the role's icon, level and values; starts the screen's lesson steps.
    void updataCellMeg();
    /// Price check: the level-up button shows whether the wallet covers the next level.
    void updateNoMoney();
    /// At level 15 the level-up button rests and shows its top-level picture; below it, it acts.
    void updateManJi();
    /// The level-up button's press pulses it (every press, even one its release ignores).
    void doLvUpButtonDown();
    /// The level-up button's release buys the next level when the wallet covers its price;
    /// otherwise the not-enough-gold notice shows and nothing changes.
    void doLvUpButtonUp();
    /// The back button's release: on to the map select, the role select reopened over it.
    void doUIButtonDown(eng::Widget* sender);

    /// The level-up show over the screen, one second long.
    void upGrade();
    /// One jumping letter of the show: `picture` (file or frame) at `at`, rising after `delay` s.
    void upGradeJump(eng::Node* parent, const std::string& picture, eng::Point at, float delay);
    /// Ends the show: the node loses its children and leaves.
    void removeNode(eng::Node* node);
    void hideAct();
    /// Moves every arrow 5 points up, from 700 back to -95; scheduled every 1/30 s.
    void updateJianTou(float dt);
    /// Shows the wallet's gold again when `m_gChange` asks for it.
    void update(float dt) override;

    /// The shown role's level, 1 to 15.
    int getShownLevel() const;
    int getWalletGold() const { return m_walletGold; }
    int getUpgradeCost() const { return m_upgradeCost; }
    bool isBackLessonPending() const { return m_backLessonPending; }
    eng::Widget* getRootWidget() const { return m_rootWidget; }
    eng::Button* getLevelUpButton() const { return m_levelUpButton; }
    eng::Sprite* getNoGoldNotice() const { return m_noGoldSprite; }
    eng::Sprite* getEffectTimer() const { return m_effectTimer; }
    GoldCounterLayer* getGoldCounter() const { return m_gold.getCounter(); }

    static constexpr int kBackTag = 0;
    static constexpr int kUiZ = 1;
    static constexpr int kShowZ = 10;
    static constexpr float kShowSeconds = 1.0f;
    static constexpr int kNoticeZ = 500000;
    static constexpr int kLessonTag = 564545;
    static constexpr float kLessonRadius = 60;
    static constexpr float kLessonScaleX = 1.1f;
    static constexpr float kArrowSeconds = 1.0f / 30;
    static constexpr float kArrowStep = 5;
    static constexpr float kArrowTop = 700;
    static constexpr float kArrowBottom = -95;

protected:
    UI4LevelUpDone();
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void loadStoredLevels();
    void bindWidgets();
    void showRoleIcon();
    void showValues(int level);
    void showLevelUpPictures(bool affordable);
    void startLevelUpLesson();
    void addLessonOverlay(eng::Point centre);
    void removeLessonOverlay();
    void refuseForGold();
    void buyLevel(int level);
    int shownLevelAtMost15();
    void addShowLight(eng::Node* show);
    void addShowStars(eng::Node* show);

    int m_walletGold = 0;
    int m_upgradeCost = 0;
    bool m_backLessonPending = false;
    eng::Widget* m_rootWidget = nullptr;
    eng::Widget* m_backButton = nullptr;
    eng::Button* m_levelUpButton = nullptr;
    std::vector<eng::RefPtr<eng::Widget>> m_arrows;
    eng::Widget* m_costIcon = nullptr;
    MenuGold m_gold;
    eng::Sprite* m_effectTimer = nullptr;
    eng::Sprite* m_noGoldSprite = nullptr;
};
