#pragma once
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "Classes/bot/FieldSight.h"

/// Follows the enemies a player watches from frame to frame: where each one is, how fast it
/// walks (from the last few positions of its sprite) and the roads they walk, learnt from the
/// trails of the enemies that went before, so that it can tell where one will be a while later.
class EnemyTracker {
public:
    struct Track {
        const void* id = nullptr;
        eng::Point at;
        /// Points a frame, over the frames it has been watched (zero in its first frame).
        eng::Point velocity;
    };

    /// Takes the enemies of one frame's sight; call once a frame. An enemy seen no more is
    /// forgotten, and the trail it walked is kept as a road.
    void see(const std::vector<FieldSight::Enemy>& enemies);
    const std::vector<Track>& getTracks() const { return m_tracks; }
    /// Where `track` will be `frames` frames on: along a road an earlier enemy walked when it is
    /// on one going its way (round its corners), else straight on.
    eng::Point ahead(const Track& track, float frames) const;

    /// Frames of history the walk's speed is taken over.
    static constexpr int kHistoryFrames = 6;
    /// A sprite that jumps further than this in a frame is a new enemy on an old sprite, or one
    /// that came out of another door.
    static constexpr float kLongestStep = 24;
    /// A trail keeps a point every so many points walked.
    static constexpr float kTrailStep = 4;
    /// An enemy this close to a road, going its way, walks it.
    static constexpr float kOnRoad = 6;
    static constexpr std::size_t kRoadsKept = 16;

private:
    struct Watched {
        const void* id = nullptr;
        std::deque<eng::Point> recent;
        std::vector<eng::Point> trail;
    };

    /// A road and the index of the point of it an enemy has reached.
    struct OnRoad {
        const std::vector<eng::Point>* road = nullptr;
        std::size_t at = 0;
    };

    void keepRoad(std::vector<eng::Point> trail);
    /// The road `track` walks; no road when none. Remembered until the next `see`: the aim asks
    /// about the same tracks many times a frame.
    OnRoad roadOf(const Track& track) const;
    OnRoad findRoad(const Track& track) const;

    /// In the order they were seen last frame, never by address: the roads of enemies gone in the
    /// same frame are kept in an order that does not depend on where their sprites were allocated.
    std::vector<Watched> m_watched;
    std::vector<Track> m_tracks;
    std::deque<std::vector<eng::Point>> m_roads;
    mutable std::vector<std::pair<Track, OnRoad>> m_roadsFound;
};
