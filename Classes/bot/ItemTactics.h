#pragma once
#include <optional>
#include <vector>

#include "Classes/bot/FieldSight.h"
#include "Classes/bot/InputEvent.h"
#include "engine/base/Geometry.h"

class GameWorldScene;

/// The item bar in a player's hands when a level goes badly: the heart when the Vorn's life
/// number runs low, ice when enemies close in on the Vorn, the shake (and then a firm tilt of the
/// phone while its prompt shows) when the field is crowded, and "?" when the tool wanted is not at
/// hand. It reads what the HUD draws: the tool buttons that show, greyed or not, the counts on
/// them, the shake prompt and the life number.
class ItemTactics {
public:
    enum class Tool { Heart, Ice, Shake, Mystery };

    /// What a player sees of a moment of a level that bears on the tools.
    struct Situation {
        /// The Vorn's life number; -1 where none shows.
        int life = -1;
        /// Enemies within `kNear` of the Vorn, and on the whole field.
        int enemiesNear = 0;
        int enemiesOnField = 0;
        /// The tools whose button shows, not greyed, with a count above 0 (or, for "?", a roll
        /// waiting for its second tap).
        std::vector<Tool> ready;
        /// "?" has rolled and waits for the tap that uses what it rolled.
        bool rolled = false;
    };

    /// The tool a player taps in `situation`, or none.
    static std::optional<Tool> choose(const Situation& situation);

    /// Looks at the item bar of `level` this frame. Returns where to tap a tool now (the caller
    /// taps it when the finger is free and reports it with `tapped`); appends the tilts of a shake
    /// under way to `out`.
    std::optional<eng::Point> play(int frame, const GameWorldScene& level, const FieldSight& sight,
                                   std::vector<InputEvent>& out);
    /// The tool chosen by the last `play` was tapped in `frame`.
    void tapped(int frame);

    /// Life at or below this is low.
    static constexpr int kLowLife = 4;
    /// This many enemies near the Vorn press it hard; this many on the field crowd it once some
    /// of them have come near.
    static constexpr int kManyNear = 3;
    static constexpr int kCrowd = 6;
    static constexpr int kCrowdNear = 2;
    static constexpr float kNear = 200;
    /// Frames after a tool before the next: time for a heart to land and an effect to show.
    static constexpr int kPauseFrames = 90;
    /// The tilt that sets a shake off, in g.
    static constexpr float kFirmTilt = 0.6f;

private:
    Situation look(const GameWorldScene& level, const FieldSight& sight) const;
    void tiltWhileShakePromptShows(int frame, const GameWorldScene& level, std::vector<InputEvent>& out);

    std::optional<Tool> m_chosen;
    int m_nextFrame = 0;
    bool m_rolled = false;
    bool m_tilting = false;
};
