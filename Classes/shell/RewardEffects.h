#pragma once
#include "engine/base/Ref.h"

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

protected:
    RewardEffects() = default;

    int m_amount = 0;
    int m_kind = 0;
};
