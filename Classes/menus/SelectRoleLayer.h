#pragma once
#include "Classes/menus/StoneRoles.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"

namespace eng {
class Widget;
}

/// The role select popup before a level: seven stone characters with their upgrade level and
/// attack, a tick per role taken into the level (dapang fills the HUD's left special-stone
/// slot, tuhao the right one), the total attack of the ticked roles, an upgrade button per role,
/// back and start. Built from "ui/UI_NEW_XuanRen_1.json", 480×800 at the origin; opened through
/// `PopLayer` over a picture of the screen below.
class SelectRoleLayer : public eng::Layer {
public:
    /// Where the popup was opened: 0 from the map select, 1 from a level's win or fail popup,
    /// -1 nowhere.
    static int SelectView;
    static constexpr int kFromMap = 0;
    static constexpr int kFromLevel = 1;
    static constexpr int kNowhere = -1;

    static SelectRoleLayer* create() { return eng::createAutoreleased<SelectRoleLayer>(); }
    bool init() override;

    /// Opens or locks role `i` (0 to 6): its buttons take touches and its labels show its
    /// level and attack ("%02d"), or they rest and show "0".
    void openRole(int i, bool open);
    /// The tick of role `i` flips; roles 1 and 2 also fill or empty their special-stone slot.
    void selectBullect(int i);
    /// Shows the attack summed over the ticked roles at their levels.
    void allAct();
    /// The upgrade button of role `i`: leaves for the upgrade screen of that role.
    void upLv(int i);
    /// Whether every button answers (false while the first-win lesson holds the popup).
    bool isReady() const { return m_isReady; }
    /// Starts the level stored in "tag4thenumofgame" (from the map), or the next one (from a level).
    void startGame();

    int getTotalAttack() const { return m_totalAttack; }
    /// The "damage" of role `i` at upgrade `level`, from the role's model file; 0 when absent.
    static int damageAt(int i, int level);

    static constexpr int kRoleCount = StoneRoles::kRoleCount;
    static constexpr int kDapang = 1;
    static constexpr int kTuhao = 2;
    static constexpr int kBackTag = 0;
    static constexpr int kStartTag = 1;
    static constexpr int kFirstTickTag = 2;
    static constexpr int kFirstUpgradeTag = 9;
    static constexpr eng::Point kLessonCentre{160, 380};
    static constexpr float kLessonRadius = 80;
    static constexpr float kLessonScaleX = 1.1f;
    static constexpr int kFirstLevelLabelTag = 16;
    static constexpr int kFirstAttackLabelTag = 23;
    static constexpr int kTotalAttackTag = 30;
    static constexpr int kFirstTickMarkTag = 31;
    static constexpr int kFirstOpenPictureTag = 38;
    static constexpr int kFirstLockedPictureTag = 45;
    /// What the left and right special-stone slots hold when dapang and tuhao are ticked.
    static constexpr int kDapangInSlot = 0;
    static constexpr int kTuhaoInSlot = 1;

protected:
    SelectRoleLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void showFirstWinLesson();
    struct RoleWidgets {
        eng::Widget* tick = nullptr;
        eng::Widget* upgrade = nullptr;
        eng::Widget* level = nullptr;
        eng::Widget* attack = nullptr;
        eng::Widget* tickMark = nullptr;
        eng::Widget* openPicture = nullptr;
        eng::Widget* lockedPicture = nullptr;
    };

    void bindWidgets(eng::Widget* root);
    void unlockSpecialRoles();
    void showTicks();
    void startFromMap();
    void startNextLevel();

    RoleWidgets m_roles[kRoleCount];
    eng::Widget* m_total = nullptr;
    bool m_isReady = true;
    int m_totalAttack = 0;
};
