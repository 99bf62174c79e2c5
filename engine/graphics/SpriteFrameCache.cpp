/*
 * Loads lists of sprite frames and hands the frames out by name. Loading reads the property list,
 * finds its texture, and turns each entry into a frame according to the list's format number. Two
 * maps are kept together: one owns the frames by name, the other remembers which frames each list
 * added. The second also marks a list as loaded and decides what may be removed with it.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace eng {

namespace {

/// The numbers of a text such as "{{1,2},{3,4}}" in order; missing ones stay 0.
template <std::size_t N>
std::array<float, N> numbersIn(const std::string& text) {
    std::array<float, N> numbers{};
    const char* cursor = text.c_str();
    // The index moves on only when a number was read; otherwise one character is skipped. For
    // "{{1,2},{3,4}}" the braces and commas fall away and 1, 2, 3, 4 remain. A minus sign is read
    // as part of its number.
    for (std::size_t i = 0; i < N && *cursor;) {
        char* end = nullptr;
        const float value = std::strtof(cursor, &end);
        if (end != cursor) {
            numbers[i++] = value;
            cursor = end;
        } else {
            ++cursor;
        }
    }
    return numbers;
}

Rect rectIn(const std::string& text) {
    const auto n = numbersIn<4>(text);
    return Rect(n[0], n[1], n[2], n[3]);
}
Point pointIn(const std::string& text) {
    const auto n = numbersIn<2>(text);
    return Point(n[0], n[1]);
}
Size sizeIn(const std::string& text) {
    const auto n = numbersIn<2>(text);
    return Size(n[0], n[1]);
}

// Only lower-case "true" or a text starting with a non-zero integer counts: "1" is true, while
// "0", "YES" and an empty text are false.
bool isTrue(const std::string& text) { return text == "true" || std::atoi(text.c_str()) != 0; }

SpriteFrame* frameFromEntry(Texture2D* texture, const Dictionary& entry, int format) {
    switch (format) {
        case 0:
            return SpriteFrame::create(
                texture,
                Rect(entry.floatForKey("x"), entry.floatForKey("y"), entry.floatForKey("width"),
                     entry.floatForKey("height")),
                false, Point(entry.floatForKey("offsetX"), entry.floatForKey("offsetY")),
                Size(std::abs(entry.floatForKey("originalWidth")), std::abs(entry.floatForKey("originalHeight"))));
        case 1:
        case 2:
            // The formats 1 and 2 share their keys, but a "rotated" entry is honoured only in
            // format 2.
            return SpriteFrame::create(texture, rectIn(entry.stringForKey("frame")),
                                       format == 2 && isTrue(entry.stringForKey("rotated")),
                                       pointIn(entry.stringForKey("offset")), sizeIn(entry.stringForKey("sourceSize")));
        case 3: {
            Rect rect = rectIn(entry.stringForKey("textureRect"));
            const Size spriteSize = sizeIn(entry.stringForKey("spriteSize"));
            // The position stays that of "textureRect"; a "spriteSize" with both sides positive
            // replaces its size.
            if (spriteSize.width > 0 && spriteSize.height > 0) rect.size = spriteSize;
            return SpriteFrame::create(texture, rect, isTrue(entry.stringForKey("textureRotated")),
                                       pointIn(entry.stringForKey("spriteOffset")),
                                       sizeIn(entry.stringForKey("spriteSourceSize")));
        }
        default:
            return nullptr;
    }
}

std::string textureNameFor(const std::string& plist, Dictionary& root) {
    const Dictionary* metadata = root.dictionaryForKey("metadata");
    const std::string named = metadata ? metadata->stringForKey("textureFileName") : std::string();
    if (!named.empty()) return FileUtils::shared().fullPathFromRelativeFile(named, plist);
    const std::size_t dot = plist.rfind('.');
    // For example, "sheets/hero.plist" gives "sheets/hero.png", and a name without a dot just gets
    // the ending added.
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureName) {
    // A list is recorded only once its file, texture and format have been accepted, so a load that
    // failed before that can be tried again.
    if (m_framesByList.count(plist)) return;
    if (!FileUtils::shared().isFileExist(plist)) {
        reportMissingAsset("frame list", plist);
        return;
    }
    Dictionary* root = PropertyList::readDictionaryOrNull(plist);
    if (!root) return;  // named by the reader
    if (!root->dictionaryForKey("frames")) {
        reportMissingAsset("frame list (no \"frames\" dictionary)", plist);
        return;
    }
    Texture2D* texture = TextureCache::shared().addImage(textureName.empty() ? textureNameFor(plist, *root) : textureName);
    if (!texture) return;
    addFramesFromDictionary(plist, *root, texture);
}

void SpriteFrameCache::addFramesFromDictionary(const std::string& plist, Dictionary& root, Texture2D* texture) {
    const Dictionary* metadata = root.dictionaryForKey("metadata");
    // A list without metadata is read as format 0.
    const int format = metadata ? metadata->intForKey("format") : 0;
    if (format < 0 || format > 3) {
        reportMissingAsset("frame list (format " + std::to_string(format) + " unknown)", plist);
        return;
    }
    // Comes after the format check, because the lookup itself creates the record that marks the
    // list as loaded.
    std::vector<std::pair<std::string, const SpriteFrame*>>& added = m_framesByList[plist];
    const Dictionary* frames = root.dictionaryForKey("frames");
    for (const std::string& name : frames->allKeys()) {
        const Dictionary* entry = frames->dictionaryForKey(name);
        SpriteFrame* frame = entry ? frameFromEntry(texture, *entry, format) : nullptr;
        if (!frame) {
            reportMissingAsset("frame entry in " + plist, name);
            // One bad entry costs only itself; the rest of the list still loads.
            continue;
        }
        m_frames[name] = frame;
        // The record holds a plain pointer, used only for comparison; m_frames is what keeps the
        // frame alive.
        added.emplace_back(name, frame);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = m_framesByList.find(plist);
    if (found == m_framesByList.end()) return;
    for (const auto& [name, frame] : found->second) {
        auto current = m_frames.find(name);
        // If list A added "hero" and list B then replaced it, removing A finds B's frame under
        // that name and leaves it.
        if (current != m_frames.end() && current->second.get() == frame) m_frames.erase(current);
    }
    m_framesByList.erase(found);
}

// The list that added the frame still counts as loaded, so adding that list again does not bring
// the frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeAllSpriteFrames() {
    m_frames.clear();
    // With the records gone as well, every list can be loaded afresh.
    m_framesByList.clear();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    // The cache keeps its own reference; a caller that needs the frame beyond its removal must
    // retain it.
    if (found != m_frames.end()) return found->second.get();
    reportMissingAsset("sprite frame", name);
    return nullptr;
}

}  // namespace eng
