#pragma once
#include <array>
#include <vector>

#include "engine/graphics/ClippingNode.h"

/// One rolling digit: a strip of the ten digit nodes stacked upwards (0 at the bottom) behind a
/// window one digit node in size, centred on the counter's position; setting a digit rolls the
/// strip until that digit stands in the window.
class Counter : public eng::ClippingNode {
public:
    /// Seconds a digit takes to roll into place.
    static constexpr float kRollSeconds = 0.5f;

    /// `digitNodes` are the pictures of 0 to 9, all of one size (the counter keeps them); the
    /// counter shows `startDigit` rolling into place. Null unless there are exactly ten nodes.
    static Counter* create(const std::vector<eng::Node*>& digitNodes, int startDigit);

    /// Rolls to digit `digit` (0 to 9) from wherever the strip stands.
    void setDigit(int digit);
    int getDigit() const { return m_digit; }

    bool init(const std::vector<eng::Node*>& digitNodes, int startDigit);
    using eng::ClippingNode::init;

private:
    Counter() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    int m_digit = 0;
    std::array<float, 10> m_digitOffsets{};  // y of each digit node inside the strip
    eng::Node* m_strip = nullptr;            // owned as a child
};
