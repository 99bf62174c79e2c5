#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
}

/// The gold and diamond reward effect as the shell holds it: the last pay-out. The level
/// library's `Effects` (Classes/objects) derives from it and adds the drawing; the director
/// starts with a plain one and the level library installs its own through
/// `GameDirector::setEffects`, so the shell never includes the level's headers.
class RewardEffects : public eng::Ref {
public:
    /// A new one (autoreleased) with both values 0.
    static RewardEffects* create() { return static_cast<RewardEffects*>((new RewardEffects())->autorelease()); }

    /// Last amount paid out (already doubled in double-gold mode).
    int getAmount() const { return m_amount; }
    /// Last kind paid out: 1 gold, 2 diamonds.
    int getKind() const { return m_kind; }

    /// Pays out `amount` (negative: a loss) of `kind` (1 gold, 2 diamonds) at `point` in
    /// `parent`'s space. Here only the books and the wallet message; the level's effect also
    /// shows it, so callers need not know which one the director holds.
    virtual void showGoldEffectByFont(eng::Node* parent, eng::Point point, int amount, int kind);
    /// Posts the last pay-out: "gold_num_tag" for gold, "diaaamand_num_tag" for diamonds, with
    /// the amount as decimal text; any other kind posts nothing.
    void gold_dimaond_change_notify_callback() const;

protected:
    RewardEffects() = default;

    int m_amount = 0;
    int m_kind = 0;
};
