#pragma once

namespace eng {

/// One accelerometer sample: gravity units per axis (device at rest, face up: z = -1) and the
/// sample time in seconds.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

/// Receives accelerometer samples while the Accelerometer is enabled.
class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& acceleration) { (void)acceleration; }
};

}  // namespace eng
