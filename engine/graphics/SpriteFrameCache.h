#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/graphics/SpriteFrame.h"

namespace eng {

class Dictionary;

/// Sprite frames by name, filled from frame lists: property lists with a "frames" dictionary
/// (frame name → geometry) and a "metadata" dictionary naming the texture and the format
/// (0 to 3; format 3 spells the keys "textureRect", "spriteOffset", "spriteSourceSize",
/// "textureRotated"). A later sheet defining a name replaces the earlier frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Loads the frame list (an asset name) and its texture: "metadata/textureFileName" taken
    /// relative to the list, else the list's name with ".png". Loading a list twice does nothing.
    /// A missing or malformed list or texture adds nothing; logged and counted.
    void addSpriteFramesWithFile(const std::string& plist);
    /// The same with the texture named by the caller.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureName);
    /// Adds or replaces one frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Forgets the frames that the list added (frames other lists replaced since stay).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();

    /// The frame, or null with a log line and a missing-asset count.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    /// Looks without complaining (callers that try a file first, then a frame).
    bool hasSpriteFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    std::size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    void addFramesFromDictionary(const std::string& plist, Dictionary& root, Texture2D* texture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    // what each list added, so that removing it spares frames that later lists replaced
    std::unordered_map<std::string, std::vector<std::pair<std::string, const SpriteFrame*>>> m_framesByList;
};

}  // namespace eng
