#pragma once
#include "engine/base/Ref.h"

/// The gold and diamond reward effect. One shared instance lives in the game director.
class Effects : public eng::Ref {
public:
    Effects() = default;

    /// Last amount paid out (already doubled in double-gold mode).
    int getAmount() const { return m_amount; }
    /// Last kind paid out: 1 gold, 2 diamonds.
    int getKind() const { return m_kind; }

private:
    int m_amount = 0;
    int m_kind = 0;
};
