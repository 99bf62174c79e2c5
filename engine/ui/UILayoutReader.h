#pragma once
#include <string>
#include <vector>

#include "engine/ui/Picture.h"

namespace eng {

class Widget;

/// Builds widget trees from our JSON layout files (the format is described in
/// engine/ui/README.md). Bad data never stops a screen: a layout that cannot be read or parsed
/// gives null and one log line; a widget of an unknown type is left out (with its children)
/// and logged; a field of the wrong kind is ignored and logged; a missing picture leaves its
/// widget without it (reported as a missing asset).
class UILayoutReader {
public:
    /// One picture a layout names: the widget's name, the field, and the picture as the
    /// widget loads it (`loadPicture(name, source)`).
    struct NamedPicture {
        std::string widget;
        std::string field;
        std::string name;
        PictureSource source = PictureSource::FileOrFrame;
    };

    /// The root of the layout file (an asset name or path), autoreleased.
    static Widget* widgetFromJsonFile(const std::string& path);
    /// The same from the file's text; `origin` names the layout in log lines.
    static Widget* widgetFromJsonString(const std::string& jsonText, const std::string& origin);
    /// Every picture the layout file names (panel backgrounds, images, button states, bars and
    /// label character maps) in file order, without loading any; empty when it cannot be read.
    static std::vector<NamedPicture> picturesOfJsonFile(const std::string& path);
    /// Queues every picture file the layout names for decoding ahead
    /// (`TextureCache::addImageLater`), so that building its widgets later decodes none; frames
    /// and names without a file are left to the build.
    static void preloadPictures(const std::string& path);
};

}  // namespace eng
