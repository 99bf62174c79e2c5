/*
 * Stacks nine labels with the same text: eight dark copies behind and one in front, which is also
 * the one measured for the node's size. Both creation and a change of text end in layOutChildren,
 * which centres the front label and spreads the copies evenly on a circle around it.
 */
#include "Classes/hud/OutlinedLabel.h"

#include <cmath>

#include "engine/graphics/Label.h"

namespace {

// Eight dark copies around the text, this many points out, make the rim.
constexpr float kRimWidth = 2.5f;
constexpr int kRimCopies = 8;
const eng::Color3B kRimColour{40, 28, 64};
constexpr float kPi = 3.14159265f;

}  // namespace

OutlinedLabel* OutlinedLabel::create(const std::string& utf8Text, const std::string& fontName, float fontSize) {
    return eng::createAutoreleased<OutlinedLabel>(utf8Text, fontName, fontSize);
}

bool OutlinedLabel::init(const std::string& utf8Text, const std::string& fontName, float fontSize) {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    for (int i = 0; i < kRimCopies; ++i) {
        eng::Label* copy = eng::Label::create(utf8Text, fontName, fontSize);
        if (!copy) return false;
        copy->setColor(kRimColour);
        addChild(copy, -1);
        m_rim.push_back(copy);
    }
    m_text = eng::Label::create(utf8Text, fontName, fontSize);
    if (!m_text) return false;
    addChild(m_text);
    layOutChildren();
    return true;
}

void OutlinedLabel::setString(const std::string& utf8Text) {
    for (eng::Label* copy : m_rim) copy->setString(utf8Text);
    m_text->setString(utf8Text);
    // Comes after the front label has its new text; earlier, the size and the middle would still
    // be those of the old text.
    layOutChildren();
}

const std::string& OutlinedLabel::getString() const { return m_text->getString(); }

void OutlinedLabel::layOutChildren() {
    const eng::Size size = m_text->getContentSize();
    setContentSize(size);
    const eng::Point middle(size.width / 2, size.height / 2);
    m_text->setPosition(middle);
    for (int i = 0; i < kRimCopies; ++i) {
        // Copy i sits i eighths of a turn round: copy 0 is shifted 2.5 points along x, copy 1 at
        // 45 degrees about 1.77 points along each axis.
        const float angle = 2 * kPi * static_cast<float>(i) / kRimCopies;
        m_rim[i]->setPosition(middle + eng::Point(kRimWidth * std::cos(angle), kRimWidth * std::sin(angle)));
    }
}
