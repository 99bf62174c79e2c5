#pragma once

/// The player's wallet in the persistent profile. Values are stored as given (no clamping) and
/// flushed at once. Created and owned by the game director; main thread only.
class RoleData {
public:
    virtual ~RoleData() = default;

    /// Gold balance; 0 on a fresh install.
    virtual int getRoleGoldNum();
    /// Replaces the gold balance.
    virtual void setRoleGoldNum(int gold);
    /// Diamond balance; 0 on a fresh install.
    virtual int getRoleDiamondNum();
    /// Replaces the diamond balance.
    virtual void setRoleDiamondNum(int diamonds);
};
