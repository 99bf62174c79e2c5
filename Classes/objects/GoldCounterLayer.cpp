/*
 * Shows a number as a row of rolling digits, one `Counter` per place, with leading zeros. `init`
 * builds the counters with their place as tag, and `setNumber` finds them by that tag.
 */
#include "Classes/objects/GoldCounterLayer.h"

#include <algorithm>
#include <vector>

#include "Classes/objects/Counter.h"
#include "engine/graphics/LabelAtlas.h"

namespace {

constexpr char kDigitFont[] = "fonts/game_ui_fonts.png";
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 23;
// Each digit's window; wider and taller than a glyph so that the rolling neighbours stay hidden.
constexpr eng::Size kDigitCell{21, 40};

std::vector<eng::Node*> digitLabels() {
    std::vector<eng::Node*> labels;
    for (char digit = '0'; digit <= '9'; ++digit) {
        eng::LabelAtlas* label = eng::LabelAtlas::create(std::string(1, digit), kDigitFont, kGlyphWidth, kGlyphHeight, '0');
        // One missing glyph empties the whole list; a shorter one would put later digits at the
        // wrong index.
        if (!label) return {};
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        label->setContentSize(kDigitCell);
        labels.push_back(label);
    }
    return labels;
}

/// The digit of `value` at `place` (0 the most significant of six).
int digitAt(int value, int place) {
    // For 1234 at place 3 the divisor becomes 100; 1234 / 100 is 12, and its last digit is 2.
    int divisor = 1;
    for (int i = place; i < GoldCounterLayer::kDigits - 1; ++i) divisor *= 10;
    return value / divisor % 10;
}

}  // namespace

GoldCounterLayer* GoldCounterLayer::create(int value) { return eng::createAutoreleased<GoldCounterLayer>(value); }

bool GoldCounterLayer::init(int value) {
    if (!eng::Node::init()) return false;
    for (int place = 0; place < kDigits; ++place) {
        Counter* counter = Counter::create(digitLabels(), 0);
        if (!counter) return false;
        counter->setPosition(place * kDigitSpacing, 0);
        addChild(counter, 0, place);
    }
    // Comes after the loop because `setNumber` uses every counter without a null test.
    setNumber(value, kMaxNumber);
    return true;
}

void GoldCounterLayer::setNumber(int value, int cap) {
    // Negative values show as 0.
    m_number = std::max(0, std::min(value, cap));
    for (int place = 0; place < kDigits; ++place)
        static_cast<Counter*>(getChildByTag(place))->setDigit(digitAt(m_number, place));
}
