#pragma once
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

/// The words of the newer screens (fast-forward, the coming wave, enemy cards, the bestiary,
/// resuming a level), looked up by key in one table so that another language can be added
/// beside the Chinese. An unknown key gives itself back and one log line, never an empty label.
class GameTexts {
public:
    /// The text of `key`, UTF-8; the table's strings live for the whole run.
    static const char* get(std::string_view key);
    /// The font the labels of these texts ask for (chosen by the text's characters).
    static constexpr const char* kFont = "Thonburi";
    /// A label of `text` in that font, centred on `at` of `parent` (one z above its pictures);
    /// null, and nothing added, when the label cannot be made.
    static eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, eng::Point at,
                                eng::Color3B color = eng::Color3B::white());
};
