#pragma once
#include <vector>

#include "Classes/menus/MenuGold.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"

class GoldCounterLayer;

namespace eng {
class Menu;
class MenuItem;
class Sprite;
class TMXTiledMap;
class Touch;
class Widget;
}  // namespace eng

/// The chapter map: "maps/xuanguan.tmx" scrolled by dragging, the road travelled so far, the
/// sixteen numbered level marks (open ones bright with their best stars, locked ones grey), ripples
/// and a flag on the next level, the map's smoke and pineapple, and the wallet's gold on a
/// rolling counter. Tapping an open level stores it and opens the role select; a level left in
/// the middle carries a resume badge, and the bestiary button shows every enemy kind's card. The layout
/// "ui/UI_xuanguan_1.json" lies over the map; 480×800 at the origin.
class UIMapSeclet : public eng::Layer {
public:
    /// 1 asks the map to show the wallet's gold again (then back to 0); 0 whenever a map is built.
    static int m_gChange;

    static UIMapSeclet* create() { return eng::createAutoreleased<UIMapSeclet>(); }
    bool init() override;

    /// The centres of the objects of the map's group ("line" or "lv"), in file order, in map points.
    std::vector<eng::Point> initPoint(const char* group) const;
    /// The ripples on the next level: each adds one and schedules the next 0.5 s later.
    void showStart1(float dt);
    void showStart2(float dt);
    void showStart3(float dt);
    void showStart4(float dt);
    void showStart5(float dt);
    /// The volcano smoke and the pineapple of the map's "actor" group.
    void showHuoShanYun();
    void showLuoBo();
    /// A level mark was tapped: an open level is stored and the role select opens.
    void menu_callback(eng::MenuItem* sender);
    /// Shows the wallet's gold when `m_gChange` asks for it.
    void update(float dt) override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    eng::Widget* getRootWidget() const { return m_root; }
    eng::TMXTiledMap* getMap() const { return m_map; }
    /// Levels already passed ("tNumGK" - 1): levels 1 to passed + 1 are open.
    int getPassed() const { return m_passed; }
    /// Where level `level` (1 to 16) has its mark, in design points; (0, 0) when there is none.
    eng::Point levelMarkOnScreen(int level) const;
    GoldCounterLayer* getGoldCounter() const { return m_gold.getCounter(); }

    /// The resume badge in the level menu, and the bestiary over the map.
    static constexpr int kResumeBadgeTag = 3320;
    static constexpr int kBestiaryTag = 3321;
    static constexpr int kBestiaryMenuTag = 3322;
    /// Opens level `level` of chapter 1 playing on from its stored wave start.
    static void resumeLevel(int level);
    static constexpr int kLevelMenuTag = 3318;
    /// Above the ripple, the flag and the decorations, so that a resume badge reads whole.
    static constexpr int kLevelMenuZ = 6;
    static constexpr int kFirstLevelTag = 100;
    static constexpr int kHintTag = 3419;
    static constexpr int kHintZ = 104;
    static constexpr float kHintRadius = 100;
    static constexpr eng::Point kHintOffset{10, 0};
    static constexpr int kMapZ = 4;
    static constexpr int kLayoutZ = 5;
    /// A drag scrolls only by moves of more than this many points.
    static constexpr float kScrollThreshold = 4;
    static constexpr float kRippleSeconds = 0.5f;

protected:
    UIMapSeclet() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void loadMap();
    void addRoad();
    void addLevelMarks();
    void addFirstLevelHint();
    void addLevelMark(eng::Menu* menu, int index);
    void addRipple();
    void addNextLevelFlag();
    void addGold();
    void addExitButton();
    void addResumeBadge(eng::Menu* menu);
    void addBestiaryButton();
    /// The right edge of the rightmost level mark in screen points.
    float marksRightEdge() const;
    void showGold();
    float panelHeight() const;

    eng::Widget* m_root = nullptr;
    eng::TMXTiledMap* m_map = nullptr;
    int m_passed = 0;
    std::vector<eng::Point> m_roadPoints;
    std::vector<eng::Point> m_levelPoints;
    MenuGold m_gold;
    bool m_touchIdle = true;
    eng::Point m_lastTouch;
    eng::Point m_curTouch;
};
