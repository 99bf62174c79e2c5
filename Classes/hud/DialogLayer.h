#pragma once
#include "engine/core/ColorLayer.h"

namespace eng {
class Menu;
class TMXTiledMap;
}  // namespace eng

enum DIALOGTAG {
    /// The end of a timed gold map.
    DIALOGTAG_TIME_UP = 1,
    /// The offer to smash the crystal.
    DIALOGTAG_CRYSTAL = 4,
};

/// A dark sliding dialog over a frozen level: it takes every touch below its text buttons, so
/// the level cannot be touched while it shows. The crystal offer asks whether to smash the
/// crystal: "必须砸" lets the level go on and smashes it ("remuse_game", then
/// "reward_from_crystal"), "再想想" only lets the level go on; either way the dialog slides back
/// up and removes itself. The timed map's result offers the level again, the main menu, the
/// stone upgrade and the next level; it settles the level's missions for good as it opens.
class DialogLayer : public eng::ColorLayer {
public:
    static constexpr int kTouchPriority = -140;
    static constexpr int kMenuTouchPriority = -141;
    static constexpr float kSlideSeconds = 0.5f;

    /// A dialog of `tag` that was asked to appear at `point` (design points); `map` may be null.
    static DialogLayer* createWithTag(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map);

    bool init(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map);
    void dialogRemoveFromParent();
    /// "必须砸" and "再想想" of the crystal offer.
    void btn_get_crystal();
    void btn_contimue_game();
    /// The timed map's result: its row of buttons, and what each does.
    void add_ui_to_layer();
    void btn_restart_game();
    void btn_main_menu();
    void btn_armno_update();
    /// The next level ("tag4thenumofgame" + 1, at most 16) in a new level scene.
    void btn_next_game();

    DIALOGTAG getDialogTag() const { return m_dialogTag; }
    eng::Menu* getMenu() const { return m_menu; }
    eng::TMXTiledMap* getGameMap() const { return m_gameMap; }
    void setGameMap(eng::TMXTiledMap* map) { m_gameMap = map; }

    /// Every touch that reaches the dialog is taken.
    bool onTouchBegan(eng::Touch* touch) override;

private:
    DialogLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    void addCrystalOffer();
    /// Plays the button sound, stops the buttons and slides the dialog away.
    void leave();

    DIALOGTAG m_dialogTag = DIALOGTAG_CRYSTAL;
    eng::Point m_position;
    eng::TMXTiledMap* m_gameMap = nullptr;  // the level's, not owned
    eng::Menu* m_menu = nullptr;            // a child
};
