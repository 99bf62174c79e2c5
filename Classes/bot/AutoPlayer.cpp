#include "Classes/bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/bot/AimSolver.h"
#include "Classes/bot/ScreenTaps.h"
#include "Classes/bot/SlotTactics.h"
#include "Classes/hud/GameWorldScene.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

// The first move of a touch only wakes the slingshot; it goes a point down from the press.
const eng::Point kWakeStep(0, -1);
// A thrown stone's pull is never scaled below this share of the straight flight's.
constexpr float kShortestThrow = 0.1f;
// Each round of the lead moves the meeting point to where the enemy is when the stone arrives.
constexpr int kLeadRounds = 4;
// Frames from a free hand to a stone on its way: the press, the wake, the drag and the release.
constexpr float kFramesToRelease = 2 + AutoPlayer::kDragFrames;
// A stone passes a prop only this far clear of its picture.
constexpr float kStoneClearance = 12;
// The level name of a gold-mode run.
constexpr char kGoldRun[] = "gold";

float dot(eng::Point a, eng::Point b) { return a.x * b.x + a.y * b.y; }

// Whether the segment from `from` to `to` passes through `box` (clipped slab by slab).
bool crosses(const eng::Rect& box, eng::Point from, eng::Point to) {
    float enter = 0;
    float leave = 1;
    const eng::Point step = to - from;
    const float starts[] = {from.x, from.y};
    const float steps[] = {step.x, step.y};
    const float lows[] = {box.minX(), box.minY()};
    const float highs[] = {box.maxX(), box.maxY()};
    for (int axis = 0; axis < 2; ++axis) {
        if (steps[axis] == 0) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return false;
            continue;
        }
        float t0 = (lows[axis] - starts[axis]) / steps[axis];
        float t1 = (highs[axis] - starts[axis]) / steps[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool isUnder(const eng::Node* node, const eng::Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

float distance(eng::Point a, eng::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

InputEvent touch(int frame, InputEvent::Kind kind, eng::Point at) { return InputEvent{frame, kind, at.x, at.y}; }

}  // namespace

AutoPlayer::AutoPlayer(Options options) : m_options(options), m_hand(options.seed) {}

AutoPlayer::~AutoPlayer() = default;

std::vector<InputEvent> AutoPlayer::play(int frame) {
    std::vector<InputEvent> out;
    if (!m_planned.empty()) {
        for (; !m_planned.empty() && m_planned.front().frame <= frame; m_planned.pop_front()) out.push_back(m_planned.front());
        return out;
    }
    eng::Scene* running = eng::Director::shared().getRunningScene();
    const bool lessonShows = ScreenTaps::showsLesson(running);
    if (lessonShows && !m_lessonShown) m_nextActionFrame = std::max(m_nextActionFrame, frame + kSettleFrames);
    m_lessonShown = lessonShows;
    GameWorldScene* level = GameWorldScene::g_GameWorldScene;
    if (level && isUnder(level, running)) {
        noteLevel(level->getLevelName());
        std::optional<ScreenTaps::Touch> asked = ScreenTaps::lessonTouch(level);
        if (!asked) {
            if (const std::optional<eng::Point> card = ScreenTaps::cardToTake(level)) asked = ScreenTaps::Touch{*card};
        }
        if (asked) {
            liftFingerIfDown(frame, out);
            touchOnce(frame, *asked, out);
        } else if (std::optional<FieldSight> sight = FieldSight::of(*level)) {
            useItems(frame, *level, *sight, out);
            if (m_planned.empty()) playLevel(frame, *sight, out);
        }
        return out;
    }
    liftFingerIfDown(frame, out);
    // An enemy's card (a stray tap on the enemy brought it) holds the level until it is put away.
    if (const std::optional<eng::Point> close = ScreenTaps::enemyCardClose(running)) {
        touchOnce(frame, ScreenTaps::Touch{*close}, out);
        return out;
    }
    if (m_options.stopAtResult && ScreenTaps::showsResult(running) && !m_inGoldRunAside) {
        m_done = true;
        return out;
    }
    // The level's own popups are part of playing it: its missions before, a booster's
    // explanation (the gold-mode lesson leads to one) during it, its result after.
    const bool levelAsks = ScreenTaps::showsResult(running) || ScreenTaps::showsMissions(running) ||
                           ScreenTaps::showsExplanation(running);
    if (ScreenTaps::showsMissions(running)) m_items = ItemTactics();  // a new level, a new item bar
    if (m_options.walkMenus || levelAsks) tapButtons(frame, running, out);
    return out;
}

// A gold-mode run started from a level goes back to that level after its result, so that result
// is not the end of the level.
void AutoPlayer::noteLevel(const std::string& name) {
    if (name.empty()) return;
    if (name != kGoldRun) {
        m_levelPlayed = name;
        m_inGoldRunAside = false;
    } else if (!m_levelPlayed.empty()) {
        m_inGoldRunAside = true;
    }
}

// A press held when the level gave way to another screen comes up where it was.
void AutoPlayer::liftFingerIfDown(int frame, std::vector<InputEvent>& out) {
    if (m_state == Hand::Free) return;
    out.push_back(touch(frame, InputEvent::Kind::Up, m_finger));
    m_state = Hand::Free;
}

// A lesson's lit control comes first, then the upgrades, then the way on to the next level.
void AutoPlayer::tapButtons(int frame, eng::Scene* running, std::vector<InputEvent>& out) {
    const std::optional<UpgradeErrand::Step> errand = m_options.walkMenus ? m_upgrades.next(running) : std::nullopt;
    if (errand && !ScreenTaps::lessonTouch(running)) {
        if (touchOnce(frame, errand->touch, out)) m_upgrades.done(*errand);
        return;
    }
    if (const std::optional<ScreenTaps::Touch> next = ScreenTaps::towardsNextLevel(running)) touchOnce(frame, *next, out);
}

// A tap is a press in one frame and its lift in the next; a drag moves in even steps between. The
// screen then gets time to answer before the next touch.
bool AutoPlayer::touchOnce(int frame, const ScreenTaps::Touch& what, std::vector<InputEvent>& out) {
    if (frame < m_nextActionFrame) return false;
    out.push_back(touch(frame, InputEvent::Kind::Down, what.at));
    const int steps = what.dragUp == 0 ? 0 : kDragFrames;
    eng::Point at = what.at;
    for (int step = 1; step <= steps; ++step) {
        at = what.at + eng::Point(0, what.dragUp * static_cast<float>(step) / static_cast<float>(steps));
        m_planned.push_back(touch(frame + step, InputEvent::Kind::Move, at));
    }
    m_planned.push_back(touch(frame + steps + 1, InputEvent::Kind::Up, at));
    m_nextActionFrame = frame + steps + 1 + kSettleFrames;
    return true;
}

// A tool is tapped between shots, the finger off the pouch.
void AutoPlayer::useItems(int frame, const GameWorldScene& level, const FieldSight& sight, std::vector<InputEvent>& out) {
    const std::optional<eng::Point> tool = m_items.play(frame, level, sight, out);
    if (tool && m_state == Hand::Free && touchOnce(frame, ScreenTaps::Touch{*tool}, out)) m_items.tapped(frame);
}

void AutoPlayer::playLevel(int frame, const FieldSight& sight, std::vector<InputEvent>& out) {
    m_sight = sight;
    m_heldPullLesson = ScreenTaps::lessonAsksForAHeldPull(GameWorldScene::g_GameWorldScene);
    m_tracker.see(sight.enemies);
    m_fireballs.see(sight.fireballs);
    m_birds.see(sight.payingBirds);
    ++m_stateFrames;
    switch (m_state) {
        case Hand::Free:
            if (frame < m_nextActionFrame || wipeInk(frame, out)) break;
            if (sight.stoneReady) press(frame, sight, out);
            break;
        case Hand::Pressed:
            out.push_back(touch(frame, InputEvent::Kind::Move, m_rest + kWakeStep));
            m_state = Hand::Dragging;
            m_stateFrames = 0;
            break;
        case Hand::Dragging:
        case Hand::Holding:
            pull(frame, out);
            break;
    }
}

void AutoPlayer::press(int frame, const FieldSight& sight, std::vector<InputEvent>& out) {
    m_rest = sight.pad;
    m_stoneOffset = sight.stoneOffset;
    m_throwScale = 1;
    m_throwCorrections = 0;
    if (!aimNow()) return;  // nothing in reach: the finger waits
    if (const std::optional<eng::Point> target = m_heldPullLesson ? std::nullopt : targetNow()) {
        // The stone for this shot first: a slot tap swaps it onto the pouch, which then reloads.
        const GameWorldScene* level = GameWorldScene::g_GameWorldScene;
        if (const std::optional<eng::Point> slot = level ? SlotTactics::slotToTap(*level, sight, *target) : std::nullopt) {
            touchOnce(frame, ScreenTaps::Touch{*slot}, out);
            return;
        }
    }
    const double shake = 1 - m_options.skill;
    m_wobble = (m_hand.fraction() * 2 - 1) * shake * kWorstAimDegrees;
    m_hasAim = false;
    m_charging = false;
    m_finger = m_rest;
    out.push_back(touch(frame, InputEvent::Kind::Down, m_rest));
    m_state = Hand::Pressed;
    m_stateFrames = 0;
}

void AutoPlayer::pull(int frame, std::vector<InputEvent>& out) {
    if (const std::optional<eng::Point> aim = aimNow()) {
        m_finger = *aim;
        m_hasAim = true;
    }
    if (m_state == Hand::Dragging && m_stateFrames < kDragFrames) {
        const float share = static_cast<float>(m_stateFrames) / kDragFrames;
        out.push_back(touch(frame, InputEvent::Kind::Move, m_rest + (m_finger - m_rest) * share));
        return;
    }
    if (m_state == Hand::Dragging) {
        m_charging = m_heldPullLesson || (m_hasAim && wantsCharge(m_finger));
        m_state = Hand::Holding;
        m_stateFrames = 0;
    }
    if (correctThrow(frame, out)) return;
    const bool threatened = !m_heldPullLesson && threateningFireball(AimSolver(m_rest, m_stoneOffset));
    if (m_charging && m_stateFrames < kChargeFrames && !threatened) {
        out.push_back(touch(frame, InputEvent::Kind::Move, m_finger));
        return;
    }
    release(frame, out);
}

void AutoPlayer::release(int frame, std::vector<InputEvent>& out) {
    out.push_back(touch(frame, InputEvent::Kind::Move, m_finger));
    out.push_back(touch(frame, InputEvent::Kind::Up, m_finger));
    m_state = Hand::Free;
    const double shake = 1 - m_options.skill;
    m_nextActionFrame = frame + kReactionFrames + static_cast<int>(m_hand.fraction() * shake * kLongestHesitation);
}

std::optional<eng::Point> AutoPlayer::targetNow() const {
    const AimSolver aim(m_rest, m_stoneOffset);
    const std::optional<Target> target = chooseTarget(aim);
    if (!target) return std::nullopt;
    return meetingPoint(aim, *target);
}

std::optional<eng::Point> AutoPlayer::aimNow() const {
    const AimSolver aim(m_rest, m_stoneOffset);
    if (m_heldPullLesson) return aim.fullPullFinger();
    const std::optional<eng::Point> target = targetNow();
    const std::optional<eng::Point> finger = target ? aim.fingerFor(*target, static_cast<float>(m_wobble)) : std::nullopt;
    if (!finger) return std::nullopt;
    return m_rest + (*finger - m_rest) * m_throwScale;
}

// A thrown stone lands along its line at a reach that grows with the pull, where its marker
// shows: while the marker lies short of the target or beyond it, the pull is scaled by the
// distances' ratio and held a frame for the marker to follow.
bool AutoPlayer::correctThrow(int frame, std::vector<InputEvent>& out) {
    const std::optional<eng::Point> target = targetNow();
    if (!m_sight.throwMarker || !target || m_throwCorrections >= kThrowCorrections) return false;
    const float landing = distance(*m_sight.throwMarker, m_rest);
    if (landing <= 0 || distance(*m_sight.throwMarker, *target) <= kThrowTolerance) return false;
    // The straight flight's pull is already as long as the pouch and the screen let it be.
    m_throwScale = std::clamp(m_throwScale * distance(*target, m_rest) / landing, kShortestThrow, 1.0f);
    ++m_throwCorrections;
    if (const std::optional<eng::Point> aim = aimNow()) m_finger = *aim;
    out.push_back(touch(frame, InputEvent::Kind::Move, m_finger));
    return true;
}

// Where the stone meets its target: it moves on while the stone flies. A weaker player leads less.
eng::Point AutoPlayer::meetingPoint(const AimSolver& aim, const Target& target) const {
    eng::Point meeting = target.track.at;
    for (int round = 0; round < kLeadRounds; ++round)
        meeting = target.tracker->ahead(target.track, aim.flightFrames(meeting) * static_cast<float>(m_options.skill));
    return meeting;
}

// A fireball on its way to the Vorn comes first; while the enemies are far, a bird with a coin bag;
// while they are further still, the prop nearest the slingshot (its gold, and the third star of a
// field cleared, pay for the stone: the quiet moments are when a player breaks them); then the
// enemy nearest the Vorn among those the slingshot can reach.
std::optional<AutoPlayer::Target> AutoPlayer::chooseTarget(const AimSolver& aim) const {
    if (std::optional<Target> fireball = threateningFireball(aim)) return fireball;
    if (!isEnemyWithin(kChargeDistance)) {
        if (std::optional<Target> bird = payingBird(aim)) return bird;
    }
    if (!isEnemyWithin(kPropDistance)) {
        if (std::optional<Target> prop = nearestProp(aim)) return prop;
    }
    const EnemyTracker::Track* nearest = nullptr;
    for (const EnemyTracker::Track& track : m_tracker.getTracks()) {
        if (!aim.fingerFor(meetingPoint(aim, Target{track, &m_tracker}))) continue;
        if (!nearest || distance(track.at, m_sight.vorn) < distance(nearest->at, m_sight.vorn)) nearest = &track;
    }
    if (nearest) return Target{*nearest, &m_tracker};
    return std::nullopt;  // the enemies coming on are waited for
}

std::optional<AutoPlayer::Target> AutoPlayer::threateningFireball(const AimSolver& aim) const {
    std::optional<Target> soonest;
    float soonestFrames = 0;
    for (const EnemyTracker::Track& track : m_fireballs.getTracks()) {
        const float speed = track.velocity.length();
        const eng::Point toVorn = m_sight.vorn - track.at;
        const float left = toVorn.length();
        if (speed <= 0 || left <= 0 || dot(track.velocity, toVorn) < kHeadingCosine * speed * left) continue;
        const float framesLeft = left / speed;
        const Target fireball{track, &m_fireballs, true};
        const std::optional<eng::Point> meeting = clearMeetingPoint(aim, fireball);
        const float wait = m_state == Hand::Free ? kFramesToRelease : 0;
        if (!meeting || wait + aim.flightFrames(*meeting) > framesLeft - kFireballMarginFrames) continue;
        if (!soonest || framesLeft < soonestFrames) {
            soonest = fireball;
            soonestFrames = framesLeft;
        }
    }
    return soonest;
}

std::optional<AutoPlayer::Target> AutoPlayer::payingBird(const AimSolver& aim) const {
    for (const EnemyTracker::Track& track : m_birds.getTracks()) {
        const Target bird{track, &m_birds};
        if (clearMeetingPoint(aim, bird)) return bird;
    }
    return std::nullopt;
}

std::optional<eng::Point> AutoPlayer::clearMeetingPoint(const AimSolver& aim, const Target& target) const {
    const eng::Point meeting = meetingPoint(aim, target);
    const std::optional<eng::Point> finger = aim.fingerFor(meeting);
    if (!finger) return std::nullopt;
    const eng::Point start = aim.stoneStartFor(*finger);
    for (const eng::Rect& box : m_sight.propBoxes) {
        const eng::Rect around(box.minX() - kStoneClearance, box.minY() - kStoneClearance,
                               box.size.width + 2 * kStoneClearance, box.size.height + 2 * kStoneClearance);
        if (crosses(around, start, meeting)) return std::nullopt;
    }
    return meeting;
}

bool AutoPlayer::isEnemyWithin(float reach) const {
    for (const EnemyTracker::Track& track : m_tracker.getTracks())
        if (distance(track.at, m_sight.vorn) < reach) return true;
    return false;
}

std::optional<AutoPlayer::Target> AutoPlayer::nearestProp(const AimSolver& aim) const {
    std::optional<Target> nearest;
    for (const eng::Point at : m_sight.props) {
        if (!aim.fingerFor(at)) continue;
        if (!nearest || distance(at, m_rest) < distance(nearest->track.at, m_rest))
            nearest = Target{EnemyTracker::Track{nullptr, at, eng::Point()}, &m_tracker};
    }
    return nearest;
}

bool AutoPlayer::wantsCharge(eng::Point finger) const {
    const AimSolver aim(m_rest, m_stoneOffset);
    const std::optional<Target> target = chooseTarget(aim);
    return aim.isFullPull(finger) && target && !target->isFireball &&
           distance(target->track.at, m_sight.vorn) >= kChargeDistance;
}

// A blot hides the field under it, enemies too: it is wiped between shots, a stroke now and then
// (a blot that will not go, the field taking no touches, leaves time for shots between strokes),
// but never while a fireball is on its way.
bool AutoPlayer::wipeInk(int frame, std::vector<InputEvent>& out) {
    if (m_sight.inkBlots.empty() || frame < m_nextWipeFrame ||
        threateningFireball(AimSolver(m_sight.pad, m_sight.stoneOffset)))
        return false;
    const eng::Rect& blot = m_sight.inkBlots.front();
    if (!touchOnce(frame, ScreenTaps::wipeAcross(eng::Point(blot.midX(), blot.midY())), out)) return false;
    m_nextWipeFrame = frame + kWipeFrames;
    return true;
}
