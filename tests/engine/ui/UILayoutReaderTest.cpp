/*
 * Builds widget trees from JSON layouts, out of fixture files or inline strings, and checks them
 * by looking widgets up by name. popup.json supplies the well-formed cases; other input is
 * malformed, absent, of unknown type or nested too deep. A layout that can't be read as a whole
 * gives null, while trouble inside one costs only the field, picture or subtree concerned. The
 * reader logs such trouble, so those tests capture the log and count its lines, some along with
 * the missing-asset count. A second path, picturesOfJsonFile, lists the pictures a layout names
 * instead of building widgets.
 */
#include "engine/ui/UILayoutReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace vorn::test {
namespace {

using eng::Point;
using eng::Size;
using eng::UILayoutReader;
using eng::Widget;

const std::string kFixtures = std::string(VORN_TEST_FIXTURES) + "/ui/";

class UILayoutReaderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The sizes matter to later checks: Button_ok takes its 100×20 from red.png, and
        // digits.png is cut into cells of 10×20.
        registerPicture("ui_test/red.png", 100, 20, {255, 0, 0, 255});
        registerPicture("ui_test/green.png", 110, 30, {0, 255, 0, 255});
        registerPicture("ui_test/digits.png", 100, 20, {255, 255, 255, 255});
    }
};

TEST_F(UILayoutReaderTest, BuildsEveryWidgetWithItsNameTagZAndLook) {
    Widget* root = UILayoutReader::widgetFromJsonFile(kFixtures + "popup.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "Panel_20");
    EXPECT_EQ(eng::missingAssetCount(), 0);

    struct Expected {
        const char* name;
        const char* parent;
        int tag;
        int z;
        bool visible;
        int opacity;
        bool enabled;
    };
    const Expected cases[] = {
        {"Panel_buttons", "Panel_20", eng::kTagInvalid, 0, true, 255, true},
        {"Button_ok", "Panel_buttons", 101, 100, true, 255, true},
        {"Button_cancel", "Panel_buttons", 102, 0, false, 0, false},
        {"LabelAtlas_gold", "Panel_20", eng::kTagInvalid, 0, true, 255, true},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.name);
        Widget* widget = root->getChildByName(expected.name);
        ASSERT_NE(widget, nullptr);
        // getChildByName reaches below the direct children, as Button_ok sits two levels under the
        // root, so finding a widget doesn't prove its place and the parent is checked separately.
        auto* parent = dynamic_cast<Widget*>(widget->getParent());
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->getName(), expected.parent);
        EXPECT_EQ(widget->getTag(), expected.tag);
        EXPECT_EQ(widget->getZOrder(), expected.z);
        EXPECT_EQ(widget->isVisible(), expected.visible);
        EXPECT_EQ(widget->getOpacity(), expected.opacity);
        EXPECT_EQ(widget->isEnabled(), expected.enabled);
    }

    auto* ok = eng::findWidgetAs<eng::Button>(root, "Button_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), Size(100, 20)) << "a button takes its normal picture's size";
    EXPECT_EQ(ok->getPosition(), Point(140, 100));
    // The zero point relative to the anchor is the button's own position, so the conversion adds
    // only what its ancestors contribute: (140, 100) becomes (140, 200).
    EXPECT_EQ(ok->convertToWorldSpaceAR(Point()), Point(140, 200)) << "positions are in the parent's space";

    auto* bar = eng::findWidgetAs<eng::LoadingBar>(root, "LoadingBar_hp");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), eng::LoadingBarDirection::Right);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 2);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(bar->getRotation(), 90);

    auto* title = eng::findWidgetAs<eng::Text>(root, "Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), "Win");
    EXPECT_GT(title->getContentSize().width, 0) << "a text takes its rendered size";
    EXPECT_EQ(title->getColor(), (eng::Color3B{255, 220, 0}));

    // The search includes the widget it starts from, since Panel_20 is the root's own name.
    auto* panel = eng::findWidgetAs<eng::Panel>(root, "Panel_20");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasBackgroundColor());
    EXPECT_EQ(panel->getAnchorPoint(), Point()) << "panels sit on their bottom-left corner";
}

TEST_F(UILayoutReaderTest, FindsByExactNameDepthFirst) {
    Widget* root = UILayoutReader::widgetFromJsonFile(kFixtures + "popup.json");
    ASSERT_NE(root, nullptr);
    // One "ImageView_mark" sits deep inside the first panel, another directly under the root;
    // depth first in child order reaches the deep one first.
    Widget* mark = eng::findWidget(root, "ImageView_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getTag(), 1);
    EXPECT_EQ(eng::findWidget(root, "Button_o"), nullptr) << "names match exactly, not by prefix";
    // Case counts as well: only the first letter differs from Button_ok.
    EXPECT_EQ(eng::findWidget(root, "button_ok"), nullptr);
    EXPECT_EQ(eng::findWidgetAs<eng::ImageView>(root, "Button_ok"), nullptr) << "wrong kind gives null";
    // A subtree search stays inside the subtree.
    EXPECT_EQ(root->getChildByName("Panel_buttons")->getChildByName("LabelAtlas_gold"), nullptr);
}

TEST_F(UILayoutReaderTest, ScrollViewChildrenLiveInTheInnerContainer) {
    Widget* root = UILayoutReader::widgetFromJsonFile(kFixtures + "popup.json");
    auto* list = eng::findWidgetAs<eng::ScrollView>(root, "ScrollView_list");
    ASSERT_NE(list, nullptr);
    Widget* row = list->getChildByName("Panel_row");
    ASSERT_NE(row, nullptr);
    // A lookup from the scroll view still finds the row, although the row's parent is the inner
    // container and not the view itself.
    EXPECT_EQ(row->getParent(), list->getInnerContainer());
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 900));
    // With 900 points of content, an offset of -600 at the top means a window 300 high: 300 - 900
    // = -600.
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -600) << "a new scroll view shows its top";
}

TEST_F(UILayoutReaderTest, LabelAtlasShowsTheLayoutTextAndNewValues) {
    Widget* root = UILayoutReader::widgetFromJsonFile(kFixtures + "popup.json");
    auto* gold = eng::findWidgetAs<eng::LabelAtlasWidget>(root, "LabelAtlas_gold");
    ASSERT_NE(gold, nullptr);
    // The value is text and not a number, so the leading zeros stay and count towards the width.
    EXPECT_EQ(gold->getStringValue(), "00120");
    EXPECT_EQ(gold->getContentSize(), Size(50, 20)) << "five cells of 10 by 20";
    gold->setStringValue("7");
    EXPECT_EQ(gold->getStringValue(), "7");
    EXPECT_EQ(gold->getContentSize(), Size(10, 20));
}

TEST_F(UILayoutReaderTest, UnreadableLayoutsGiveNoWidgetsOneLogLineAndCountAsMissing) {
    for (const char* file : {"malformed.json", "absent.json"}) {
        SCOPED_TRACE(file);
        // The count and the log capture start anew for each file, so the single line and the count
        // of 1 belong to this file alone. A malformed layout counts as missing just as an absent
        // one does.
        eng::resetMissingAssetCount();
        const LogCapture log;
        EXPECT_EQ(UILayoutReader::widgetFromJsonFile(kFixtures + file), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(eng::missingAssetCount(), 1);
    }
}

// The checker asks a layout for its pictures without building it: depth first, in file order,
// each with where its widget looks it up.
TEST_F(UILayoutReaderTest, ListsEveryPictureALayoutNamesInFileOrder) {
    using Source = eng::PictureSource;
    // Each entry is flattened to one string of widget, field, picture and source, so a single
    // comparison checks content and order together.
    std::vector<std::string> listed;
    for (const UILayoutReader::NamedPicture& picture : UILayoutReader::picturesOfJsonFile(kFixtures + "popup.json")) {
        const char* source = picture.source == Source::File ? "file" : picture.source == Source::Frame ? "frame" : "either";
        listed.push_back(picture.widget + " " + picture.field + " " + picture.name + " " + source);
    }
    // red.png is listed twice because an entry belongs to a widget's field; repeated names are not
    // merged.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "Button_ok normal ui_test/red.png either",
                          "Button_ok pressed ui_test/green.png frame",
                          "LabelAtlas_gold charMap ui_test/digits.png file",
                          "LoadingBar_hp image ui_test/red.png either",
                      }));
    // An unreadable file gives an empty list, the same as a layout that names no pictures, so the
    // list alone doesn't tell the two apart.
    EXPECT_TRUE(UILayoutReader::picturesOfJsonFile(kFixtures + "malformed.json").empty());
}

TEST_F(UILayoutReaderTest, UnknownWidgetTypeIsLeftOutWithItsChildren) {
    const LogCapture log;
    Widget* root = UILayoutReader::widgetFromJsonFile(kFixtures + "unknown_type.json");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByName("Button_before"), nullptr);
    EXPECT_NE(root->getChildByName("Button_after"), nullptr);
    EXPECT_EQ(root->getChildByName("Slider_volume"), nullptr);
    // The child is not moved up to the slider's parent, and it adds no log line of its own: the
    // single line names the unknown type.
    EXPECT_EQ(root->getChildByName("Button_inside_slider"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Slider"), std::string::npos);
}

TEST_F(UILayoutReaderTest, MissingPictureLeavesTheWidgetWithoutIt) {
    const LogCapture log;
    Widget* root = UILayoutReader::widgetFromJsonString(
        R"({"type": "ImageView", "name": "ImageView_bg", "image": "ui_test/nowhere.png", "size": [30, 40]})", "inline");
    auto* image = dynamic_cast<eng::ImageView*>(root);
    ASSERT_NE(image, nullptr);
    // The size comes from the layout, so it holds without a picture to measure. The picture sprite
    // is still there, only without a texture.
    EXPECT_EQ(image->getContentSize(), Size(30, 40));
    EXPECT_EQ(image->getPictureSprite()->getTexture(), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UILayoutReaderTest, FieldsOfTheWrongKindAreIgnoredAndLogged) {
    // One bad field per case, and the widget is built regardless. A colour of two numbers is
    // refused whole, and children has to be an array, so the lone object adds no child. Each case
    // checks all the defaults, so a bad field may not disturb the others.
    const char* cases[] = {
        R"({"type": "Widget", "position": "left"})",
        R"({"type": "Widget", "opacity": 300})",
        R"({"type": "Widget", "color": [1, 2]})",
        R"({"type": "Widget", "tag": "seven"})",
        R"({"type": "Widget", "children": {"type": "Button"}})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        const LogCapture log;
        Widget* widget = UILayoutReader::widgetFromJsonString(json, "inline");
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->getPosition(), Point());
        EXPECT_EQ(widget->getOpacity(), 255);
        EXPECT_EQ(widget->getColor(), eng::Color3B::white());
        EXPECT_EQ(widget->getTag(), eng::kTagInvalid);
        EXPECT_EQ(widget->getChildrenCount(), 0);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// Building is recursive: a layout nesting widgets by the thousand would exhaust the stack.
TEST_F(UILayoutReaderTest, WidgetsNestedBeyondSixtyFourDeepAreLeftOutWithOneLine) {
    constexpr int kLevels = 100000;
    std::string json;
    // Each level opens an object and its children array; the second loop closes as many pairs
    // around the innermost empty object.
    for (int i = 0; i < kLevels; ++i) json += R"({"type": "Widget", "children": [)";
    json += "{}";
    for (int i = 0; i < kLevels; ++i) json += "]}";
    const LogCapture log;
    Widget* root = UILayoutReader::widgetFromJsonString(json, "inline");
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Follows the first child down and counts the steps, so the root is depth 0 and a result of 64
    // means a chain of 65 widgets. Testing the child count first keeps front() off an empty list.
    for (const eng::Node* node = root; node->getChildrenCount() > 0; node = node->getChildren().front()) ++depth;
    EXPECT_EQ(depth, 64);
    // The whole cut is reported once, not once for each level left out.
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_NE(log.lines()[0].find("nested more than 64 deep"), std::string::npos) << log.lines()[0];

    const TempDir folder;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is read. The layout names no pictures; what counts is that listing meets the same
    // depth and still returns.
    std::ofstream(folder.file("deep.json")) << json;
    EXPECT_TRUE(UILayoutReader::picturesOfJsonFile(folder.file("deep.json")).empty());
}

}  // namespace
}  // namespace vorn::test
