#pragma once
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

class GameWorldScene;

/// What a player sees of a level at one moment, in design points of the screen: the enemies
/// walking (their sprites' centres), the fireballs and birds in the air, the ink blots over the
/// field, the props standing, the Vorn and the slingshot's pouch with the stone on it.
/// Read from the drawn scene graph only: a sprite that is hidden, faded out, covered by ink or
/// tumbling away dead is not an enemy to shoot at, as it is not to a person.
struct FieldSight {
    struct Enemy {
        /// Names the sprite from frame to frame; never followed as a pointer.
        const void* id = nullptr;
        eng::Point at;
    };

    /// The enemies that show; one under an ink blot is not seen.
    std::vector<Enemy> enemies;
    /// The fireballs the shooters sent, in flight.
    std::vector<Enemy> fireballs;
    /// The birds on the field that carry a coin bag; those with a bomb are not among them.
    std::vector<Enemy> payingBirds;
    /// The ink blots spread over the field, where they cover it on the screen.
    std::vector<eng::Rect> inkBlots;
    /// The props and walls still standing, where their pictures are.
    std::vector<eng::Point> props;
    /// What each of them covers, in the same order.
    std::vector<eng::Rect> propBoxes;
    /// The Vorn, or on the gold map, which has none, the slingshot it would stand before.
    eng::Point vorn;
    /// The life number drawn beside the Vorn; -1 where none shows (the gold map).
    int vornLife = -1;
    /// The pouch where it is drawn now, and whether a stone lies on it ready, the pouch at rest.
    eng::Point pad;
    bool stoneReady = false;
    /// Where the loaded stone sits relative to the pouch (it hangs a little below it).
    eng::Point stoneOffset;
    /// Where a thrown stone being pulled will land, as its marker shows; empty for other stones.
    std::optional<eng::Point> throwMarker;

    /// The level of `scene` as it shows, once it is built and shows its slingshot; empty before
    /// (the loading layer) or on a map without one.
    static std::optional<FieldSight> of(const GameWorldScene& scene);
};
