#pragma once

/// What the two special-stone slots of the level HUD hold, as the role select last chose it
/// (mirrored in the profile's "Lid" and "Rid"): -9 empty, otherwise the left slot 0 for dapang
/// and the right slot 1 for tuhao.
class UI4LevelUp {
public:
    static int Lid;
    static int Rid;
};
