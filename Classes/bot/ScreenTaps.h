#pragma once
#include <optional>
#include <string>

#include "Classes/bot/TreeIndex.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace eng {
class Scene;
}  // namespace eng

/// The buttons a player taps on the screens around the levels, found where they are drawn:
/// the main menu's start, the next level on the chapter map, the role select's start and the
/// result popups' next level or try again. Design points of the screen.
class ScreenTaps {
public:
    /// A finger's touch: down at `at`, dragged `dragUp` points up (down when negative), lifted.
    struct Touch {
        eng::Point at;
        float dragUp = 0;
    };

    /// The touch that leads from the screen `running` shows towards the next level to play: a
    /// tap on a button (the mission popup's start and a booster explanation's OK among them) or on
    /// the map's next level, or a drag that brings that level onto the screen; empty on a screen
    /// that asks for none (the loading screen, a level, a fade).
    static std::optional<Touch> towardsNextLevel(eng::Scene* running);
    /// The card to tap when the level `level` shows cards: the card presenting a new stone or
    /// item; in the card game after a win the one turned face up (a tap collects it), else the
    /// middle one of those lying face down.
    static std::optional<eng::Point> cardToTake(eng::Node* level);
    /// The button that puts away the enemy card the running scene shows (a tap on an enemy
    /// brings it over the frozen level); empty when there is none.
    static std::optional<eng::Point> enemyCardClose(eng::Scene* running);
    /// The touch the lesson overlay drawn under `root` asks for: a tap on the control it lights,
    /// or a stroke across the ink blot it lights; none for the slingshot's lessons, which ask for
    /// a shot, nor for the birds, only watched.
    static std::optional<Touch> lessonTouch(eng::Node* root);
    /// The stroke that wipes an ink blot centred at `centre`: up from its middle.
    static Touch wipeAcross(eng::Point centre);
    /// Whether a lesson overlay is drawn under `root`.
    static bool showsLesson(eng::Node* root);
    /// Whether the lesson overlay drawn under `root` asks for a full pull held until it charges.
    static bool lessonAsksForAHeldPull(eng::Node* root);
    /// Whether `running` shows a level's win or fail popup, its buttons up (the win's stars shown).
    static bool showsResult(eng::Scene* running);
    /// Whether `running` shows the mission popup a level opens with, waiting for its start.
    static bool showsMissions(eng::Scene* running);
    /// Whether `running` shows the explanation a booster's first tap brings, waiting for its OK.
    static bool showsExplanation(eng::Scene* running);
    /// Whether `node` is drawn: it and everything above it is visible.
    static bool isDrawn(const eng::Node& node);
    /// The first node of class `T` in the tree under `node` (itself included), or null.
    template <class T>
    static T* findIn(eng::Node* node);
    /// The number a label draws (its digits); -1 when it draws none.
    static int numberOn(const std::string& text);
    /// The centre of the widget `name` under `root`, when it and everything above it is shown.
    static std::optional<eng::Point> shownWidget(eng::Node* root, const std::string& name);

    /// The win popup's next level, the fail popup's try again, and the gold map's collect.
    static constexpr const char* kNextLevelButton = "Button_xiayiguan";
    static constexpr const char* kRetryButton = "Button_chongxin";
    static constexpr const char* kCollectButton = "Button_lingqu";
    /// The mission popup's start, which sets the level going.
    static constexpr const char* kMissionStartButton = "Button_renwuqueren";
    /// The OK of an explanation (a booster's, which starts it, or the help page's).
    static constexpr const char* kExplanationOkButton = "Button_queding";
};

// The bot looks for its lessons' and cards' layers through the whole tree several times a frame:
// the index walks it only after nodes came or went.
template <class T>
T* ScreenTaps::findIn(eng::Node* node) {
    return TreeIndex::shared().firstIn<T>(node);
}
