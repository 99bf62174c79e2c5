#pragma once

struct EnemyDATA;

/// What a player should know of an enemy before facing it, read off its table record: the text
/// key of what makes it hard to beat, and the stone (kind 0 to 6, as the slots number them) that
/// deals with it best.
struct EnemyFacts {
    const char* resistKey = "resistNone";
    int beatenBy = 0;

    /// The facts of `record`; the first rule that fits wins (boss, shell, skill, life, speed).
    static EnemyFacts of(const EnemyDATA& record);
    /// The kind a card stands for: a boss by its id, the gold runner as itself, any other enemy by
    /// its look (ids 12 apart share one).
    static int cardKindOf(int id);

    // Stone kinds as the slots and the stone models number them.
    static constexpr int kPlainStone = 0;
    static constexpr int kAreaStone = 1;
    static constexpr int kBurningStone = 2;
    static constexpr int kFreezingStone = 3;
    static constexpr int kHeavyStone = 4;
    static constexpr int kVolleyStone = 5;
    /// A life from which an ordinary enemy counts as tough.
    static constexpr int kToughLife = 50;
    /// A speed (points per frame) from which an enemy counts as fast.
    static constexpr float kFastSpeed = 1.2f;
};
