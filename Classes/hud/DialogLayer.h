#pragma once
#include "engine/base/Geometry.h"
#include "engine/core/ColorLayer.h"

namespace eng {
class Menu;
class TMXTiledMap;
}  // namespace eng

/// Which dialog a `DialogLayer` is.
enum DIALOGTAG {
    DIALOG_TIMED_MAP_RESULT = 1,
    DIALOG_CRYSTAL_OFFER = 4,
};

/// A small dialog over the level: a black veil that takes every touch, so the level below rests,
/// with a row of text buttons over it. The crystal offer asks whether to smash the crystal
/// (1000 gold and a diamond); the timed map's result offers a restart, the main menu, the stone
/// upgrade and the next level.
class DialogLayer : public eng::ColorLayer {
public:
    /// A dialog of `tag` asked to appear at `point` over `map` (may be null); null for another tag.
    static DialogLayer* createWithTag(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map);
    /// Stores the point and the map, veils the screen at opacity 200, builds the dialog's content
    /// and takes touches.
    virtual bool init(eng::Point point, eng::TMXTiledMap* map);
    bool init(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map);

    eng::TMXTiledMap* getGameMap() const { return m_gameMap; }
    void setGameMap(eng::TMXTiledMap* map) { m_gameMap = map; }
    DIALOGTAG getDialogTag() const { return m_dialogTag; }
    eng::Menu* getMenu() const { return m_menu; }

    // The crystal offer's answers: smash it (the level resumes and the crystal pays), or not.
    void btn_get_crystal();
    void btn_contimue_game();
    // The timed map's result: play it again, the main menu, the stone upgrade, the next level.
    void btn_restart_game();
    void btn_main_menu();
    void btn_armno_update();
    void btn_next_game();
    void add_ui_to_layer();
    /// Slides back to the top-left corner and goes.
    void dialogRemoveFromParent();

    bool onTouchBegan(eng::Touch* touch) override;

    static constexpr int kTouchPriority = -140;
    static constexpr int kMenuTouchPriority = -141;
    static constexpr unsigned char kVeilOpacity = 200;

protected:
    DialogLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addCrystalOffer();
    void leaveAfterAnswer();

    DIALOGTAG m_dialogTag = DIALOG_CRYSTAL_OFFER;
    eng::Point m_position;
    eng::TMXTiledMap* m_gameMap = nullptr;
    eng::Menu* m_menu = nullptr;
};
