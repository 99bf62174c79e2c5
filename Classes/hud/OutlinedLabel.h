#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace eng {
class Label;
}

/// A line of text drawn white over a dark rim of its own shape, so that it reads over any ground
/// of the field as the HUD's picture digits do. Its content size is the text's; the anchor is
/// the middle.
class OutlinedLabel : public eng::Node {
public:
    /// The text in `fontName` at `fontSize` points, as eng::Label takes them (autoreleased).
    static OutlinedLabel* create(const std::string& utf8Text, const std::string& fontName, float fontSize);

    /// Redraws the text and its rim.
    void setString(const std::string& utf8Text);
    const std::string& getString() const;

    using eng::Node::init;
    bool init(const std::string& utf8Text, const std::string& fontName, float fontSize);

protected:
    OutlinedLabel() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void layOutChildren();

    eng::Label* m_text = nullptr;
    std::vector<eng::Label*> m_rim;
};
