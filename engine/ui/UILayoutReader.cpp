/*
 * Turns a JSON layout into a widget tree, or lists the pictures such a layout names so that they
 * can be loaded ahead. For each object, build finds its type in kKinds, creates the widget,
 * applies the common fields, the type's own fields and the look, and then recurses into the
 * children. Fields does the reading and checks each value's kind, so a bad value costs a log line
 * and leaves the default in place. collectPictures walks the same tree without creating widgets
 * and has to agree with build on depth and field names.
 */
#include "engine/ui/UILayoutReader.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// A name with the place to look for it. The name stays empty when the field is absent, which
// loadPicture answers with no picture.
struct Picture {
    std::string name;
    PictureSource source = PictureSource::FileOrFrame;
};

// Reads the fields of one widget description; every field is optional and a field of the
// wrong kind is logged and treated as absent.
class Fields {
public:
    // The name is read first so that later warnings can quote it. The description and the origin
    // are kept by reference and must outlive this object.
    Fields(const Json& description, const std::string& origin) : m_json(description), m_origin(origin) {
        string("name", m_name);
    }

    const std::string& name() const { return m_name; }

    bool string(const char* key, std::string& out) const {
        return scalar(key, out, [](const Json& value) { return value.is_string(); }, "a string");
    }
    bool number(const char* key, float& out) const {
        // Whole numbers pass too, so 2 is read as 2.0.
        return scalar(key, out, [](const Json& value) { return value.is_number(); }, "a number");
    }
    bool integer(const char* key, int& out) const {
        // A value written as 3.0 is a floating-point number in JSON terms and is refused.
        return scalar(key, out, [](const Json& value) { return value.is_number_integer(); }, "a whole number");
    }
    bool boolean(const char* key, bool& out) const {
        return scalar(key, out, [](const Json& value) { return value.is_boolean(); }, "true or false");
    }

    bool pair(const char* key, float& first, float& second) const {
        const Json* value = find(key);
        if (!value) return false;
        // Both elements are checked before either output is written, so a bad pair such as [10,
        // "x"] changes neither.
        if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
            return complain(key, "a pair of numbers [a, b]");
        }
        first = (*value)[0].get<float>();
        second = (*value)[1].get<float>();
        return true;
    }

    bool point(const char* key, Point& out) const { return pair(key, out.x, out.y); }
    bool size(const char* key, Size& out) const { return pair(key, out.width, out.height); }

    bool color(const char* key, Color3B& out) const {
        const Json* value = find(key);
        if (!value) return false;
        if (!value->is_array() || value->size() != 3) return complain(key, "a colour [r, g, b]");
        // Channels are gathered locally, so [255, 128, 300] is refused without leaving a
        // half-changed colour in the output.
        std::uint8_t channels[3];
        for (int i = 0; i < 3; ++i) {
            const Json& channel = (*value)[static_cast<std::size_t>(i)];
            // The kind check must come first, because get<int> throws on a value such as a string.
            if (!channel.is_number_integer() || channel.get<int>() < 0 || channel.get<int>() > 255) {
                return complain(key, "a colour [r, g, b] of whole numbers 0..255");
            }
            channels[i] = static_cast<std::uint8_t>(channel.get<int>());
        }
        out = Color3B{channels[0], channels[1], channels[2]};
        return true;
    }

    bool byte(const char* key, std::uint8_t& out) const {
        // Read as an int so that the range can be checked before narrowing; a plain cast would
        // turn 300 into 44.
        int value = 0;
        if (!integer(key, value)) return false;
        if (value < 0 || value > 255) return complain(key, "a whole number 0..255");
        out = static_cast<std::uint8_t>(value);
        return true;
    }

    /// "name" (a file, else a frame), {"file": "name"} or {"frame": "name"}.
    bool picture(const char* key, Picture& out) const {
        const Json* value = find(key);
        if (!value) return false;
        if (value->is_string()) {
            out = Picture{value->get<std::string>(), PictureSource::FileOrFrame};
            return true;
        }
        // Exactly one key is allowed, so an object giving both a file and a frame is refused
        // instead of one being preferred.
        if (value->is_object() && value->size() == 1) {
            const auto entry = value->begin();
            if (entry.value().is_string() && (entry.key() == "file" || entry.key() == "frame")) {
                out = Picture{entry.value().get<std::string>(),
                              entry.key() == "file" ? PictureSource::File : PictureSource::Frame};
                return true;
            }
        }
        return complain(key, "a picture name or {\"file\": name} or {\"frame\": name}");
    }

    /// One of `choices`; its index.
    bool choice(const char* key, std::initializer_list<const char*> choices, int& out) const {
        // The index follows the order of the list, and callers map it by position: "horizontal" in
        // {"vertical", "horizontal"} gives 1. An unknown word leaves the output at the caller's
        // default.
        std::string text;
        if (!string(key, text)) return false;
        int index = 0;
        for (const char* candidate : choices) {
            if (text == candidate) {
                out = index;
                return true;
            }
            ++index;
        }
        return complain(key, "one of the documented words");
    }

    /// One log line about this widget.
    void warn(const std::string& what) const {
        log("layout %s: widget \"%s\": %s", m_origin.c_str(), m_name.c_str(), what.c_str());
    }

    const Json* find(const char* key) const {
        // Returns a pointer into the JSON tree, valid only as long as the tree. A field set to
        // null counts as present, so the typed readers log it as the wrong kind.
        const auto found = m_json.find(key);
        return found == m_json.end() ? nullptr : &*found;
    }

private:
    // Copies the field into `out` when `isKind` accepts it; `kind` names the wanted kind in the log line.
    template <typename T, typename IsKind>
    bool scalar(const char* key, T& out, IsKind isKind, const char* kind) const {
        const Json* value = find(key);
        // An absent field is silent while a wrong kind is logged. Both return false and leave the
        // output untouched, so callers can preset defaults and ignore the result.
        if (!value) return false;
        if (!isKind(*value)) return complain(key, kind);
        out = value->get<T>();
        return true;
    }

    bool complain(const char* key, const char* expected) const {
        warn("\"" + std::string(key) + "\" must be " + expected + "; ignored");
        // Returns false so that readers can log and fail in one statement.
        return false;
    }

    const Json& m_json;
    const std::string& m_origin;
    std::string m_name;
};

void applyCommon(Widget& widget, const Fields& fields) {
    widget.setName(fields.name());
    // These locals are scratch space shared by several fields; a setter runs only when its own
    // field was read, so no leftover value reaches the widget.
    int whole = 0;
    float number = 0;
    bool flag = false;
    Point point;
    Size size;
    Color3B color;
    std::uint8_t opacity = 255;
    // The tag and z set here are read back by build when it adds the widget to its parent.
    if (fields.integer("tag", whole)) widget.setTag(whole);
    if (fields.integer("z", whole)) widget.setZOrder(whole);
    if (fields.size("size", size)) widget.setContentSize(size);
    if (fields.point("anchor", point)) widget.setAnchorPoint(point);
    if (fields.point("position", point)) widget.setPosition(point);
    if (fields.boolean("visible", flag)) widget.setVisible(flag);
    if (fields.byte("opacity", opacity)) widget.setOpacity(opacity);
    if (fields.color("color", color)) widget.setColor(color);
    const Json* scale = fields.find("scale");
    // Scale may be one number or a pair. The array test picks the reader, so a valid pair is not
    // logged as a bad number.
    if (scale && scale->is_array()) {
        if (fields.point("scale", point)) {
            widget.setScaleX(point.x);
            widget.setScaleY(point.y);
        }
    } else if (fields.number("scale", number)) {
        widget.setScale(number);
    }
    if (fields.number("rotation", number)) widget.setRotation(number);
    if (fields.boolean("touchEnabled", flag)) widget.setTouchEnabled(flag);
}

// After the content: a disabled button must end up showing its disabled picture.
void applyLook(Widget& widget, const Fields& fields) {
    bool flag = true;
    if (fields.boolean("enabled", flag)) widget.setEnabled(flag);
    // Comes after the enabled flag, so an explicit brightness has the last word.
    if (fields.boolean("bright", flag)) widget.setBright(flag);
}

void fillPanel(Widget& widget, const Fields& fields) {
    // The cast holds because kKinds pairs this function only with Panel and, through
    // fillScrollView, with ScrollView, which derives from it.
    auto& panel = static_cast<Panel&>(widget);
    Color3B color;
    std::uint8_t opacity = 255;
    Picture picture;
    bool clipping = false;
    // The opacity is fetched first because it is passed along with the colour. Without a
    // background colour it has no effect.
    fields.byte("backgroundOpacity", opacity);
    if (fields.color("backgroundColor", color)) panel.setBackgroundColor(color, opacity);
    if (fields.picture("backgroundImage", picture)) panel.setBackgroundImage(picture.name, picture.source);
    if (fields.boolean("clipping", clipping)) panel.setClippingEnabled(clipping);
}

void fillScrollView(Widget& widget, const Fields& fields) {
    // A scroll view accepts all the panel fields, so a layout can also switch off the clipping
    // that its init turned on.
    fillPanel(widget, fields);
    auto& view = static_cast<ScrollView&>(widget);
    int direction = 0;
    if (fields.choice("direction", {"vertical", "horizontal"}, direction)) {
        view.setDirection(direction == 0 ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    }
    Size inner;
    // The window size is already set by applyCommon, and the inner size is raised to it: a 300 by
    // 400 window with an inner size of 200 by 1000 gives 300 by 1000.
    if (fields.size("innerSize", inner)) view.setInnerContainerSize(inner);
}

void fillImageView(Widget& widget, const Fields& fields) {
    Picture picture;
    if (fields.picture("image", picture)) static_cast<ImageView&>(widget).loadTexture(picture.name, picture.source);
}

void fillButton(Widget& widget, const Fields& fields) {
    auto& button = static_cast<Button&>(widget);
    Picture normal, pressed, disabled;
    fields.picture("normal", normal);
    fields.picture("pressed", pressed);
    fields.picture("disabled", disabled);
    // All three pictures are loaded even when their fields are absent; those calls pass an empty
    // name.
    button.loadTextureNormal(normal.name, normal.source);
    button.loadTexturePressed(pressed.name, pressed.source);
    button.loadTextureDisabled(disabled.name, disabled.source);
    std::string font;
    float fontSize = 20;
    const bool hasFont = fields.string("titleFont", font);
    const bool hasFontSize = fields.number("titleFontSize", fontSize);
    // One of the two fields is enough. A missing size is passed as 20, and a missing font as an
    // empty name.
    if (hasFont || hasFontSize) button.setTitleFont(font, fontSize);
    Color3B color;
    if (fields.color("titleColor", color)) button.setTitleColor(color);
    std::string title;
    if (fields.string("title", title)) button.setTitleText(title);
}

void fillLabelAtlas(Widget& widget, const Fields& fields) {
    auto& label = static_cast<LabelAtlasWidget&>(widget);
    std::string charMap, text, startChar = "0";
    int itemWidth = 0, itemHeight = 0;
    fields.string("text", text);
    // The length is counted in bytes, so a character that takes several bytes in UTF-8 is refused
    // as well.
    if (fields.string("startChar", startChar) && startChar.size() != 1) {
        fields.warn("\"startChar\" must be one character; \"0\" used");
        startChar = "0";
    }
    // The three results are stored before they are combined, so that a missing first field does
    // not stop the others from being checked and logged.
    const bool hasMap = fields.string("charMap", charMap);
    const bool hasWidth = fields.integer("itemWidth", itemWidth);
    const bool hasHeight = fields.integer("itemHeight", itemHeight);
    if (hasMap && hasWidth && hasHeight) {
        label.setProperty(text, charMap, itemWidth, itemHeight, startChar[0]);
    } else {
        fields.warn("a LabelAtlas needs \"charMap\", \"itemWidth\" and \"itemHeight\"; it draws nothing");
        // The text is still stored, so the widget keeps its string.
        label.setStringValue(text);
    }
}

void fillLoadingBar(Widget& widget, const Fields& fields) {
    auto& bar = static_cast<LoadingBar&>(widget);
    Picture picture;
    int percent = 100, direction = 0;
    if (fields.picture("image", picture)) bar.loadTexture(picture.name, picture.source);
    // Matched by position: "left" is 0 and "right" is 1, so the list and the test below must
    // change together.
    if (fields.choice("direction", {"left", "right"}, direction)) {
        bar.setDirection(direction == 0 ? LoadingBarDirection::Left : LoadingBarDirection::Right);
    }
    if (fields.integer("percent", percent)) bar.setPercent(percent);
}

void fillText(Widget& widget, const Fields& fields) {
    auto& label = static_cast<Text&>(widget);
    std::string text, font;
    // The widget's own default size stands when the layout gives none.
    float fontSize = label.getFontSize();
    fields.string("text", text);
    fields.string("font", font);
    fields.number("fontSize", fontSize);
    // The font goes first while the text is still empty, so no label is built until setText. The
    // other way round, a label would be built and then replaced at once.
    label.setFont(font, fontSize);
    label.setText(text);
}

// Gives the create functions, which return different pointer types, one signature that the table
// can hold.
template <class T>
Widget* createWidget() {
    return T::create();
}

// Ties a type name to its creator and to the reader of its own fields. The reader is null when the
// common fields are all there is, and otherwise casts to the created class, so the two must match.
struct Kind {
    const char* type;
    Widget* (*create)();
    void (*fill)(Widget&, const Fields&);
};

// A new widget type needs a row here, and one in kPictureFields for each picture field that its
// fill function reads.
constexpr Kind kKinds[] = {
    {"Widget", createWidget<Widget>, nullptr},
    {"Panel", createWidget<Panel>, fillPanel},
    {"ScrollView", createWidget<ScrollView>, fillScrollView},
    {"ImageView", createWidget<ImageView>, fillImageView},
    {"Button", createWidget<Button>, fillButton},
    {"LabelAtlas", createWidget<LabelAtlasWidget>, fillLabelAtlas},
    {"LoadingBar", createWidget<LoadingBar>, fillLoadingBar},
    {"Text", createWidget<Text>, fillText},
};

// The match is exact, including case. The result points into the static table, so it stays valid.
const Kind* kindOf(const std::string& type) {
    for (const Kind& kind : kKinds) {
        if (type == kind.type) return &kind;
    }
    return nullptr;
}

// Far deeper than any screen; building goes no deeper, so that a file nesting widgets by the
// thousand cannot exhaust the stack.
constexpr int kMaxWidgetDepth = 64;

// The root has depth 0 and a widget at depth 64 is still built, but its children are not. A bad
// description yields null and costs only its own subtree.
Widget* build(const Json& description, const std::string& origin, int depth) {
    if (!description.is_object()) {
        log("layout %s: a widget must be a JSON object; left out", origin.c_str());
        return nullptr;
    }
    const Fields fields(description, origin);
    std::string type;
    if (!fields.string("type", type)) {
        fields.warn("no \"type\"; left out with its children");
        return nullptr;
    }
    const Kind* kind = kindOf(type);
    if (!kind) {
        fields.warn("unknown type \"" + type + "\"; left out with its children");
        return nullptr;
    }
    Widget* widget = kind->create();
    if (!widget) return nullptr;
    // The size comes before the content so that a picture, when there is one, sets the size,
    // and so that a scroll view knows its window before its inner size.
    applyCommon(*widget, fields);
    // Null for a plain Widget, which has no fields of its own.
    if (kind->fill) kind->fill(*widget, fields);
    applyLook(*widget, fields);

    const Json* children = fields.find("children");
    if (!children) return widget;
    if (depth == kMaxWidgetDepth) {
        fields.warn("widgets nested more than " + std::to_string(kMaxWidgetDepth) + " deep; the children left out");
        return widget;
    }
    if (!children->is_array()) {
        fields.warn("\"children\" must be a list; ignored");
        return widget;
    }
    for (const Json& childDescription : *children) {
        Widget* child = build(childDescription, origin, depth + 1);
        // A child that failed is skipped and its siblings are still added. The call is virtual, so
        // children of a scroll view land in its inner container.
        if (child) widget->addChild(child, child->getZOrder(), child->getTag());
    }
    return widget;
}

// The picture fields the fill functions above read, by widget type.
struct PictureField {
    const char* type;
    const char* field;
};
// Has to match the fill functions; a field left out here is not listed or preloaded, though the
// widget still loads it. The charMap of a LabelAtlas is a plain string, so collectPictures handles
// it separately.
constexpr PictureField kPictureFields[] = {
    {"Panel", "backgroundImage"}, {"ScrollView", "backgroundImage"}, {"ImageView", "image"},
    {"Button", "normal"},         {"Button", "pressed"},             {"Button", "disabled"},
    {"LoadingBar", "image"},
};

// Only as deep as `build` goes: deeper widgets are never built, so their pictures never load.
void collectPictures(const Json& description, const std::string& origin, int depth,
                     std::vector<UILayoutReader::NamedPicture>& out) {
    // Silent, because build logs the same fault. Malformed fields are still logged through Fields,
    // so a layout that is both scanned and built can log them twice.
    if (!description.is_object()) return;
    const Fields fields(description, origin);
    std::string type;
    fields.string("type", type);
    for (const PictureField& candidate : kPictureFields) {
        Picture picture;
        // The type is compared first, so a picture field is read only on widgets that use it.
        if (type == candidate.type && fields.picture(candidate.field, picture) && !picture.name.empty())
            out.push_back({fields.name(), candidate.field, picture.name, picture.source});
    }
    std::string charMap;
    if (type == "LabelAtlas" && fields.string("charMap", charMap))
        out.push_back({fields.name(), "charMap", charMap, PictureSource::File});
    const Json* children = fields.find("children");
    // The same depth limit as in build, here without a log line.
    if (!children || !children->is_array() || depth == kMaxWidgetDepth) return;
    for (const Json& child : *children) collectPictures(child, origin, depth + 1, out);
}

// A layout file that is there but does not parse counts like a missing one: discarded JSON.
Json readLayout(const std::string& path) {
    std::string text;
    // A file that cannot be read yields the same discarded value as a failed parse, so callers
    // have one test for both.
    if (!FileUtils::shared().readText(path, text)) {
        reportMissingAsset("layout", path);
        return Json(Json::value_t::discarded);
    }
    // Not const, so that it is moved out: copying a JSON tree recurses as deep as it nests.
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) reportMissingAsset("layout (not valid JSON)", path);
    return root;
}

}  // namespace

Widget* UILayoutReader::widgetFromJsonFile(const std::string& path) {
    const Json root = readLayout(path);
    return root.is_discarded() ? nullptr : build(root, path, 0);
}

// Pictures come in depth-first order, a parent's before its children's, and a picture used twice
// is listed twice.
std::vector<UILayoutReader::NamedPicture> UILayoutReader::picturesOfJsonFile(const std::string& path) {
    std::vector<NamedPicture> pictures;
    const Json root = readLayout(path);
    if (!root.is_discarded()) collectPictures(root, path, 0, pictures);
    return pictures;
}

void UILayoutReader::preloadPictures(const std::string& path) {
    for (const NamedPicture& picture : picturesOfJsonFile(path)) {
        // Frames come from the sprite-frame cache, not from a file of that name. A name without a
        // file is passed over quietly here, since it may be a frame, and is resolved when the
        // widget loads it.
        if (picture.source == PictureSource::Frame || !FileUtils::shared().isFileExist(picture.name)) continue;
        TextureCache::shared().addImageLater(picture.name);
    }
}

// The origin serves only to label log lines. Bad JSON is logged here but not reported as a missing
// asset, as it is for a file.
Widget* UILayoutReader::widgetFromJsonString(const std::string& jsonText, const std::string& origin) {
    const Json root = Json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        log("layout %s: not valid JSON; no widgets built", origin.c_str());
        return nullptr;
    }
    return build(root, origin, 0);
}

}  // namespace eng
