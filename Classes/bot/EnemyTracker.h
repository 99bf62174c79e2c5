#pragma once
#include <deque>
#include <map>
#include <vector>

#include "Classes/bot/FieldSight.h"

/// Follows the enemies a player watches from frame to frame: where each one is and how fast it
/// walks, from the last few positions of its sprite. An enemy seen no more is forgotten.
class EnemyTracker {
public:
    struct Track {
        const void* id = nullptr;
        eng::Point at;
        /// Points a frame, over the frames it has been watched (zero in its first frame).
        eng::Point velocity;
    };

    /// Takes the enemies of one frame's sight; call once a frame.
    void see(const std::vector<FieldSight::Enemy>& enemies);
    const std::vector<Track>& getTracks() const { return m_tracks; }

    /// Frames of history the walk's speed is taken over.
    static constexpr int kHistoryFrames = 6;
    /// A sprite that jumps further than this in a frame is a new enemy on an old sprite.
    static constexpr float kLongestStep = 24;

private:
    std::map<const void*, std::deque<eng::Point>> m_history;
    std::vector<Track> m_tracks;
};
