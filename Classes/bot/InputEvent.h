#pragma once

/// One timed input of a run: what the player's hands did at the start of a frame. Points are
/// design points of the 480×800 screen (origin bottom-left, y up); a tilt is the accelerometer's
/// x and y in g.
struct InputEvent {
    enum class Kind { Down, Move, Up, Back, Tilt, Background, Foreground };

    /// The frame it happens in, counted from 1; it is delivered before that frame steps.
    int frame = 1;
    Kind kind = Kind::Back;
    float x = 0;
    float y = 0;

    bool operator==(const InputEvent& other) const {
        return frame == other.frame && kind == other.kind && x == other.x && y == other.y;
    }
};
