/*
 * Rolls a digit into view by sliding a strip of ten nodes behind a fixed clipping window. init
 * records each node's height in the strip, and setDigit moves the strip down by that amount, so
 * init must fill the offsets before it calls setDigit.
 */
#include "Classes/objects/Counter.h"

#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"

Counter* Counter::create(const std::vector<eng::Node*>& digitNodes, int startDigit) {
    return eng::createAutoreleased<Counter>(digitNodes, startDigit);
}

bool Counter::init(const std::vector<eng::Node*>& digitNodes, int startDigit) {
    if (digitNodes.size() != m_digitOffsets.size()) {
        eng::log("Counter: needs ten digit nodes, was given %zu", digitNodes.size());
        return false;
    }
    const eng::Size window = digitNodes.front()->getContentSize();
    if (!eng::ClippingNode::init(eng::Rect(-window.width / 2, -window.height / 2, window.width, window.height)))
        return false;

    m_strip = eng::Node::create();
    for (int digit = 0; digit < static_cast<int>(digitNodes.size()); ++digit) {
        eng::Node* node = digitNodes[digit];
        // Offsets are cut to whole points: with nodes 30.5 high, digit 3 stands at 91, not 91.5.
        m_digitOffsets[digit] = static_cast<float>(static_cast<int>(digit * node->getContentSize().height));
        node->setPosition(0, m_digitOffsets[digit]);
        m_strip->addChild(node, 0, digit);
    }
    addChild(m_strip);
    setDigit(startDigit);
    return true;
}

void Counter::setDigit(int digit) {
    if (digit < 0 || digit >= static_cast<int>(m_digitOffsets.size())) {
        eng::log("Counter: %d is not a digit; the counter keeps %d", digit, m_digit);
        return;
    }
    m_digit = digit;
    // A roll still under way is dropped, or two moves would pull the strip at once.
    m_strip->stopAllActions();
    m_strip->runAction(eng::MoveTo::create(kRollSeconds, eng::Point(0, -m_digitOffsets[digit])));
}
