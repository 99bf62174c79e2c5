#pragma once

/// Told when the player has tapped the crystal, and of the award it then gives.
class CrystalEndDelegate {
public:
    virtual ~CrystalEndDelegate() = default;
    virtual void crystalTouchEnded() = 0;
    virtual void getWardFromCrystal(int award) = 0;
};
