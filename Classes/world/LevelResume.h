#pragma once
#include <optional>
#include <string>

/// Where a level run stood when one of its waves started: enough to play on from there after the
/// game was killed or closed. The props and the enemies of earlier waves are not kept; the level
/// is built again from its map.
struct ResumePoint {
    int chapter = 0;
    int level = 0;
    /// The wave that was starting, counted from 0.
    int wave = 0;
    int vornLife = 0;
    /// The wallet, and the level's net gold so far (what its end screens and report show).
    int wallet = 0;
    int levelGold = 0;
    /// Tools owned: shake, heart, ice, "?".
    int shakeItems = 0;
    int heartItems = 0;
    int iceItems = 0;
    int mysteryItems = 0;
    /// The special stones in the left and right slot (ProfileKeys::kNoStone for none).
    int leftSlot = 0;
    int rightSlot = 0;

    bool operator==(const ResumePoint& other) const;
};

/// The one resumable run, kept in the profile as a single value so that writing it is one atomic
/// flush: a kill in the middle leaves the old point or the new one, never half of each.
class LevelResume {
public:
    /// Stores `point`, replacing any earlier one (there is one resumable run at a time).
    static void save(const ResumePoint& point);
    /// The stored point; empty when there is none. A stored value that cannot be read gives one
    /// log line and counts as none.
    static std::optional<ResumePoint> stored();
    /// The stored point when it belongs to level `level` of chapter `chapter`.
    static std::optional<ResumePoint> storedFor(int chapter, int level);
    /// The run ended (won, lost) or was started afresh: nothing is offered any more.
    static void clear();

    /// The map's resume badge was tapped: the next level scene built plays on from the stored
    /// point instead of from the start. `takeArmed` hands it over once, to that scene.
    static void arm() { s_armed = true; }
    static std::optional<ResumePoint> takeArmed(int chapter, int level);

    /// The text the profile holds, and back; empty for text that is not a point.
    static std::string encode(const ResumePoint& point);
    static std::optional<ResumePoint> decode(const std::string& text);

private:
    static bool s_armed;
};
