#pragma once
#include "engine/core/Node.h"

/// Six rolling digits side by side (tags 0 to 5, 0 the most significant) showing a wallet.
class GoldCounterLayer : public eng::Node {
public:
    /// The most the counter shows.
    static constexpr int kMaxNumber = 999999;
    static constexpr int kDigits = 6;
    /// Distance between the centres of two digits, in points.
    static constexpr float kDigitSpacing = 14.4f;

    /// A counter showing `value`, capped at 999999.
    static GoldCounterLayer* create(int value);

    /// Shows the smaller of `value` and `cap` (0 for a negative result); the digits roll.
    void setNumber(int value, int cap);
    /// The value shown.
    int getNumber() const { return m_number; }

    bool init(int value);
    using eng::Node::init;

private:
    GoldCounterLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    int m_number = 0;
};
