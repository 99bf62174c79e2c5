/*
 * Estimates each seen enemy's velocity from its last positions and predicts where it will be,
 * following an earlier enemy's trail where one fits. `see` carries a sprite's history over by id
 * and turns the trails of enemies that vanished or jumped into roads. `ahead` asks `roadOf`, which
 * caches what `findRoad` finds; those answers point into `m_roads`, so each `see` drops them.
 */
#include "Classes/bot/EnemyTracker.h"

#include <algorithm>
#include <cmath>

namespace {

float lengthOf(eng::Point v) { return std::hypot(v.x, v.y); }

float dot(eng::Point a, eng::Point b) { return a.x * b.x + a.y * b.y; }

// A road holds hundreds of points: those plainly out of reach are passed over on the squared
// length, with room to spare for its rounding, and only the others are measured.
bool isWithin(eng::Point v, float reach) {
    if (dot(v, v) > 2 * reach * reach) return false;
    return lengthOf(v) <= reach;
}

// A trail too short to show a turn teaches nothing about the road.
constexpr std::size_t kShortestRoad = 4;

}  // namespace

void EnemyTracker::see(const std::vector<FieldSight::Enemy>& enemies) {
    std::vector<Watched> watched;
    m_tracks.clear();
    // Must come before `keepRoad` runs, as that can pop the very road a cached answer points to.
    m_roadsFound.clear();
    for (const FieldSight::Enemy& enemy : enemies) {
        Watched seen;
        seen.id = enemy.id;
        const auto before = std::find_if(m_watched.begin(), m_watched.end(),
                                         [&enemy](const Watched& each) { return each.id == enemy.id; });
        if (before != m_watched.end()) {
            if (lengthOf(enemy.at - before->recent.back()) <= kLongestStep) {
                seen = std::move(*before);
            } else {
                keepRoad(std::move(before->trail));
            }
            // What is left in `m_watched` after the loop is then just the enemies not seen this
            // frame.
            m_watched.erase(before);
        }
        seen.recent.push_back(enemy.at);
        if (static_cast<int>(seen.recent.size()) > kHistoryFrames) seen.recent.pop_front();
        if (seen.trail.empty() || lengthOf(enemy.at - seen.trail.back()) >= kTrailStep) seen.trail.push_back(enemy.at);
        // Six positions span five steps, so ends 10 points apart give 2 points a frame. A single
        // position gives zero velocity instead of a division by zero.
        const float frames = static_cast<float>(seen.recent.size() - 1);
        const eng::Point velocity = frames > 0 ? (seen.recent.back() - seen.recent.front()) * (1 / frames) : eng::Point();
        m_tracks.push_back({enemy.id, enemy.at, velocity});
        watched.push_back(std::move(seen));
    }
    for (Watched& gone : m_watched) keepRoad(std::move(gone.trail));
    m_watched = std::move(watched);
}

void EnemyTracker::keepRoad(std::vector<eng::Point> trail) {
    if (trail.size() < kShortestRoad) return;
    m_roads.push_back(std::move(trail));
    if (m_roads.size() > kRoadsKept) m_roads.pop_front();
}

EnemyTracker::OnRoad EnemyTracker::roadOf(const Track& track) const {
    const auto same = [&track](const std::pair<Track, OnRoad>& found) {
        const Track& seen = found.first;
        return seen.id == track.id && seen.at == track.at && seen.velocity == track.velocity;
    };
    const auto known = std::find_if(m_roadsFound.begin(), m_roadsFound.end(), same);
    if (known != m_roadsFound.end()) return known->second;
    // A miss is stored too, so a track on no road is not searched for again.
    m_roadsFound.emplace_back(track, findRoad(track));
    return m_roadsFound.back().second;
}

// The newest road that passes close by going the enemy's way, and the nearest of its points.
EnemyTracker::OnRoad EnemyTracker::findRoad(const Track& track) const {
    for (auto road = m_roads.rbegin(); road != m_roads.rend(); ++road) {
        // The first fitting point in walking order is taken; the last has no step after it to
        // compare. A zero velocity matches no road, since its dot product is never above 0.
        for (std::size_t i = 0; i + 1 < road->size(); ++i) {
            const eng::Point step = (*road)[i + 1] - (*road)[i];
            if (isWithin(track.at - (*road)[i], kOnRoad) && dot(step, track.velocity) > 0) return OnRoad{&*road, i};
        }
    }
    return OnRoad{};
}

eng::Point EnemyTracker::ahead(const Track& track, float frames) const {
    const auto [road, at] = roadOf(track);
    if (!road) return track.at + track.velocity * frames;
    float left = lengthOf(track.velocity) * frames;
    eng::Point here = track.at;
    // The first leg starts at the enemy itself, the others at road points: with 10 to go and legs
    // of 4, 6 and then 2 are left, so it ends halfway along the third.
    for (std::size_t next = at + 1; next < road->size(); ++next) {
        const eng::Point leg = (*road)[next] - here;
        const float length = lengthOf(leg);
        if (length >= left) return here + leg * (left / length);
        left -= length;
        here = (*road)[next];
    }
    return here;  // the road ends at the Vorn
}
