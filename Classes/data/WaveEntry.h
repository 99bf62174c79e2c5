#pragma once

/// One spawn of a wave script.
struct WaveEntry {
    /// Road: the waypoint chain the enemy walks, 1 to 4.
    int point = 0;
    /// Enemy table number.
    int id = 0;
    /// Seconds from this spawn to the next one of the same wave.
    float speed = 0;
};
