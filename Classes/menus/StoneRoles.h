#pragma once

namespace eng {
class Dictionary;
}

/// The seven stone characters (roles) of the role select and the upgrade screen, in their order
/// baobao, dapang, tuhao, afei, baolong, bingbing, jingjing: the model file holding each role's
/// values per upgrade level, and the upgrade level the profile keeps for it under "stone%d".
class StoneRoles {
public:
    static constexpr int kRoleCount = 7;
    static constexpr int kFirstLevel = 1;
    static constexpr int kTopLevel = 15;

    /// One role at one upgrade level, as its model file has it.
    struct Values {
        /// Gold the next level costs while at this one ("costlv").
        int price = 0;
        int damage = 0;
        /// How long the stone's effect lasts, in seconds ("buf_time").
        float effectSeconds = 0;
        /// Radius of the stone's area, in points.
        int range = 0;
    };

    /// The entry "level<level>" of role `role`'s model file, read afresh; null when the role or
    /// the entry does not exist (logged once).
    static const eng::Dictionary* levelEntry(int role, int level);
    /// The values of `role` at `level`; zeros when the entry is missing.
    static Values valuesAt(int role, int level);
    /// The upgrade level stored for weapon slot `slot` (0 to 9; roles use their number), 1 when
    /// none is stored yet; it is written back, so the key exists from then on.
    static int storedLevel(int slot);
    /// Stores `level` for `slot` and flushes the store.
    static void storeLevel(int slot, int level);
};
