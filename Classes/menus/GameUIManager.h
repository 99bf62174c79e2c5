#pragma once
#include <vector>

#include "Classes/hud/ClassSingleton.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

/// The menu scene between the main menu and the levels. It holds the weapon-upgrade screen and
/// the map select and shows the one `showWhich` names: for its first 3 s only the loading
/// layer, then the screens are built, and from then on it follows `showWhich` whenever that
/// changes. 480×800 design points scaled to the window; the back key on the map asks the Java
/// side whether to quit.
class GameUIManager : public ClassSingleton<GameUIManager> {
public:
    /// The screen to show: 0 the weapon upgrade, 1 the map select, 3 none. A destroyed menu
    /// scene leaves 3; whoever switches to a new menu scene sets it first.
    static int showWhich;
    /// 2: reopen the role select when the map select is next shown (then back to 0).
    static int eManger;
    static constexpr int kReopenRoleSelect = 2;

    bool init() override;
    ~GameUIManager() override;
    /// 3 s after init: starts the per-frame update.
    void updateOne(float dt);
    /// Builds the screens, then drops the loading layer, then follows `showWhich`.
    void update(float dt) override;
    void keyBackClicked() override;

    /// 0 loading, 1 screens built, 2 showing.
    int getStep() const { return m_step; }
    /// The screen shown (0 or 1), or 3 for none.
    int getShown() const { return m_shown; }
    /// The screen layer of `which` (0 upgrade, 1 map), or null while it is not built.
    eng::Layer* getScreen(int which) const;

    static constexpr int kUpgradeScreen = 0;
    static constexpr int kMapScreen = 1;
    static constexpr int kNoScreen = 3;
    static constexpr int kLoadLayerTag = 123;
    static constexpr int kLoadLayerZ = 999999;
    static constexpr float kLoadSeconds = 3.0f;

protected:
    GameUIManager() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void createScreens();
    void addScreen(eng::Layer* screen, eng::Widget* root);
    void hideScreens();
    void showScreen(int which);

    int m_step = 0;
    std::vector<eng::RefPtr<eng::Layer>> m_screens;
    std::vector<eng::RefPtr<eng::Widget>> m_screenRoots;
    int m_shown = kNoScreen;
};
