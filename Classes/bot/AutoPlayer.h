#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Classes/bot/EnemyTracker.h"
#include "Classes/bot/FieldSight.h"
#include "Classes/bot/InputEvent.h"
#include "Classes/bot/ItemTactics.h"
#include "Classes/bot/ScreenTaps.h"
#include "Classes/bot/UpgradeErrand.h"
#include "engine/base/RandomStream.h"

class AimSolver;
class GameWorldScene;

namespace eng {
class Scene;
}

/// A player program. Each frame it looks at the screen as a person would (the enemies walking,
/// the stone on the slingshot, the buttons shown) and answers with the touches a person's finger
/// makes: press on the pouch, drag back aiming ahead of what it chose, hold a full pull to charge
/// when there is time, let go. It shoots first a fireball that will reach the Vorn unless shot
/// down in time; then, while no enemy is close to the Vorn, a bird carrying a coin bag (never one
/// with a bomb) or else the nearest prop; else the enemy nearest the Vorn.
/// It wipes the ink blots that hide the field; when the level goes badly it taps the item bar's
/// tools (`ItemTactics`), and before a shot along a line or into a cluster of enemies it loads a
/// special stone (`SlotTactics`). Between levels it taps what leads to the next one (under the
/// demo by way of the upgrades, `UpgradeErrand`).
/// It never calls the game's rules; the host hands its touches to the game through InputFeed,
/// so a recording of them replays the run. Its shaky hand and hesitation draw from a generator
/// of its own, seeded by the run, so the same seed plays the same game.
class AutoPlayer {
public:
    struct Options {
        /// 1 aims straight and shoots at once; towards 0 the aim wavers, the lead is forgotten
        /// and the finger waits before each shot.
        double skill = 1;
        long seed = 0;
        /// Stop once the level's result popup shows (`isDone`) instead of tapping on.
        bool stopAtResult = false;
        /// Walk the menus too: the main menu's start, the next level on the map, the role
        /// select's start, and between levels the stone upgrades the gold pays for.
        bool walkMenus = false;
    };

    explicit AutoPlayer(Options options);
    ~AutoPlayer();

    /// The touches of frame `frame`, chosen from what the running scene shows before it steps.
    /// Call once a frame, frames counting up.
    std::vector<InputEvent> play(int frame);
    /// With `stopAtResult`: the result popup has shown.
    bool isDone() const { return m_done; }
    bool stopsAtResult() const { return m_options.stopAtResult; }

    /// Frames from one menu tap to the next, time for the screen to answer (and to read a lesson
    /// that has just come up).
    static constexpr int kSettleFrames = 30;
    /// Frames the finger takes to drag the pouch back, or the chapter map along.
    static constexpr int kDragFrames = 4;
    /// Frames a full pull is held to charge (half a second and a little more).
    static constexpr int kChargeFrames = 26;
    /// Frames between seeing the stone ready and pressing, at full skill.
    static constexpr int kReactionFrames = 2;
    /// At skill 0: the largest wobble of the aim (degrees, either way) and the longest wait.
    static constexpr double kWorstAimDegrees = 25;
    static constexpr int kLongestHesitation = 135;
    /// An enemy further than this from the Vorn leaves time for a charged shot, a shot at a bird
    /// or a wipe of the ink.
    static constexpr float kChargeDistance = 260;
    /// An enemy further than this from the Vorn leaves time to break a prop.
    static constexpr float kPropDistance = 400;
    /// A fireball is worth a stone when the stone meets it at least this many frames before it
    /// would reach the Vorn.
    static constexpr float kFireballMarginFrames = 3;
    /// A fireball is headed for the Vorn when its flight points this close to straight at it
    /// (the cosine of the angle between them).
    static constexpr float kHeadingCosine = 0.95f;
    /// Frames from one stroke at an ink blot to the next.
    static constexpr int kWipeFrames = 90;
    /// A thrown stone's pull is corrected at most this often, until its marker lands this close.
    static constexpr int kThrowCorrections = 3;
    static constexpr float kThrowTolerance = 8;

private:
    enum class Hand { Free, Pressed, Dragging, Holding };

    void playLevel(int frame, const FieldSight& sight, std::vector<InputEvent>& out);
    void useItems(int frame, const GameWorldScene& level, const FieldSight& sight, std::vector<InputEvent>& out);
    void wipeInk(int frame, const FieldSight& sight, std::vector<InputEvent>& out);
    void tapButtons(int frame, eng::Scene* running, std::vector<InputEvent>& out);
    /// False when the screen is still answering the last touch and this one waits.
    bool touchOnce(int frame, const ScreenTaps::Touch& what, std::vector<InputEvent>& out);
    void press(int frame, const FieldSight& sight, std::vector<InputEvent>& out);
    void pull(int frame, std::vector<InputEvent>& out);
    void release(int frame, std::vector<InputEvent>& out);
    /// What a stone is sent at, and the tracker that knows how it moves.
    struct Target {
        EnemyTracker::Track track;
        const EnemyTracker* tracker;
        bool isFireball = false;
    };
    /// Where the stone should go now: ahead of the chosen target; empty when none can be reached.
    std::optional<eng::Point> targetNow() const;
    /// Where the finger aims now, for `targetNow` (a thrown stone's pull scaled to its landing).
    std::optional<eng::Point> aimNow() const;
    /// A thrown stone's marker off its target: the pull is lengthened or shortened towards it.
    bool correctThrow(int frame, std::vector<InputEvent>& out);
    std::optional<Target> chooseTarget(const AimSolver& aim) const;
    /// The fireball to reach the Vorn soonest among those a stone can meet in time.
    std::optional<Target> threateningFireball(const AimSolver& aim) const;
    std::optional<Target> payingBird(const AimSolver& aim) const;
    std::optional<Target> nearestProp(const AimSolver& aim) const;
    /// Where the stone meets `target` when its flight there passes no prop; empty otherwise or
    /// out of reach.
    std::optional<eng::Point> clearMeetingPoint(const AimSolver& aim, const Target& target) const;
    /// Whether an enemy walks within `reach` of the Vorn.
    bool isEnemyWithin(float reach) const;
    eng::Point meetingPoint(const AimSolver& aim, const Target& target) const;
    bool wantsCharge(eng::Point finger) const;
    /// With the hand free, now and then a stroke across the first ink blot; false when none is made.
    bool wipeInk(int frame, std::vector<InputEvent>& out);
    void liftFingerIfDown(int frame, std::vector<InputEvent>& out);
    /// The level the running level scene plays ("C-L", or "gold" for a gold-mode run).
    void noteLevel(const std::string& name);

    Options m_options;
    eng::RandomStream m_hand;
    EnemyTracker m_tracker;
    EnemyTracker m_fireballs;
    EnemyTracker m_birds;
    ItemTactics m_items;
    UpgradeErrand m_upgrades;
    FieldSight m_sight;
    Hand m_state = Hand::Free;
    int m_stateFrames = 0;
    int m_nextActionFrame = 0;
    eng::Point m_rest;
    eng::Point m_stoneOffset;
    eng::Point m_finger;
    bool m_hasAim = false;
    bool m_charging = false;
    /// How much of the straight-flight pull a thrown stone takes, and the corrections made.
    float m_throwScale = 1;
    int m_throwCorrections = 0;
    /// A lesson overlay showed last frame: a new one is read before it is followed.
    bool m_lessonShown = false;
    /// The lesson of the held pull shows: any full pull held to the charge will do.
    bool m_heldPullLesson = false;
    double m_wobble = 0;
    bool m_done = false;
    int m_nextWipeFrame = 0;
    /// The last level played that is no gold-mode run, and whether a gold-mode run started from
    /// it plays now (its result leads back to that level).
    std::string m_levelPlayed;
    bool m_inGoldRunAside = false;
    /// The rest of a menu touch under way, frame by frame.
    std::deque<InputEvent> m_planned;
};
