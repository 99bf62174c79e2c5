#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Layer;
class UILayer;
class Widget;
}  // namespace eng

/// What the result popups share: a 480×800 layer at the origin holding its screen layout in a
/// UI layer at z 1, and a row of buttons drawn above the rest of the layout (widget z 100).
class PopupLayout {
public:
    /// Lays `popup` out and loads `layout` into a new UI layer on it (returned in `uiLayer`).
    /// The layout's root, or null when it could not be read (logged by the reader).
    static eng::Widget* load(eng::Layer* popup, const std::string& layout, eng::UILayer*& uiLayer);
    /// Binds the buttons `names` of `root`, tagged `firstTag`, `firstTag` + 1, ...: a press
    /// pulses, a release calls `onButton` with the tag, both only while `accepts(tag)`. The
    /// buttons in order, null where the layout lacks one (logged).
    static std::vector<eng::Widget*> bindButtons(eng::Widget* root, const std::string& layout,
                                                 const std::vector<const char*>& names, int firstTag,
                                                 std::function<void(int tag)> onButton,
                                                 std::function<bool(int tag)> accepts);

    /// Asks the level scene for `request` (`GameWorldScene::g_replaceWhichScene`) and closes
    /// the popup scene; the level scene acts on its next frame.
    static void leaveFor(int request);
    /// Opens the role select over the popup, as asked from a level's end.
    static void openRoleSelect();
    /// Puts the back-to-menu question on `popup`.
    static void askBackToMenus(eng::Layer* popup);
    /// Whether `popup` has its back-to-menu question open.
    static bool isAsking(const eng::Layer* popup);

    static constexpr int kButtonZ = 100;
    static constexpr int kBackSelectTag = 12041;
    static constexpr int kBackSelectZ = 2;
};
