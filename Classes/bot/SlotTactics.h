#pragma once
#include <optional>
#include <vector>

#include "Classes/bot/FieldSight.h"
#include "engine/base/Geometry.h"

class GameWorldScene;

/// The special-stone slots beside the slingshot in a player's hands: the piercing dapang of the
/// left slot for a shot along a line of enemies, the thrown tuhao of the right slot for a cluster
/// of them, and the ordinary stone for the rest. A tap on a slot swaps its stone with the loaded
/// one, so the ordinary stone is put back after the special shot. It reads what the HUD draws:
/// which slots show and answer, which are greyed for want of gold, and the "free" sign of the slot
/// that holds the ordinary stone while its special stone is loaded.
class SlotTactics {
public:
    enum class Stone { Ordinary, Piercing, Thrown };

    /// The stone a shot from `from` at `target` calls for, the enemies standing at `enemies`:
    /// thrown when `kCluster` of them stand within `kBurst` of the target, piercing when `kLine`
    /// of them stand within `kLineWidth` of the stone's line, else the ordinary stone.
    static Stone wanted(eng::Point from, eng::Point target, const std::vector<eng::Point>& enemies);
    /// Where to tap a slot before the shot at `target` (`sight` of `level`): to load the stone it
    /// calls for, or to put the ordinary stone back; none when the loaded stone will do or the
    /// slot wanted cannot be had.
    static std::optional<eng::Point> slotToTap(const GameWorldScene& level, const FieldSight& sight, eng::Point target);

    static constexpr int kCluster = 3;
    static constexpr float kBurst = 45;
    static constexpr int kLine = 3;
    static constexpr float kLineWidth = 20;
};
