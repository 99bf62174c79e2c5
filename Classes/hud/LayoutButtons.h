#pragma once
#include <functional>
#include <string>

namespace eng {
class Node;
class Widget;
}  // namespace eng

/// How the buttons of a screen layout behave: a press pulses the button (to 1.2 over 0.2 s and
/// back over 0.2 s), a release on it acts.
class LayoutButtons {
public:
    using Gate = std::function<bool()>;
    using Action = std::function<void(eng::Widget* button)>;

    /// Finds the widget `name` under `root`, gives it `tag` and wires it; presses and releases
    /// are ignored while `gate` (when given) answers false. The button, or null (logged once
    /// naming the layout) when the layout lacks it.
    static eng::Widget* bind(eng::Node* root, const std::string& layout, const std::string& name, int tag,
                             Action onRelease, Gate gate = nullptr);
    /// The press pulse alone.
    static void pulse(eng::Node* button);
};
