#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

/// Loaded images by asset name, so every sprite of a file shares one texture.
/// The cache holds one reference to each texture until it is removed.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of the image file (an asset name or absolute path), loaded on first use;
    /// null (logged and counted) when it is missing or corrupt.
    Texture2D* addImage(const std::string& name);
    /// Queues the image file for `decodeOneWaiting`, for pictures wanted soon but not yet.
    void addImageLater(const std::string& name);
    /// Loads the first queued image not cached yet whose file is there; false when none waits. A host that draws
    /// calls it once a drawn frame, so that each frame pays for one picture at most.
    bool decodeOneWaiting();
    /// Registers a made texture (a render texture, a generated image) under a name.
    void addTexture(const std::string& name, Texture2D* texture);
    /// Null when nothing is cached under the name; never loads.
    Texture2D* textureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    /// Forgets every texture, grey copies and the queue included.
    void removeAllTextures();
    /// Forgets the decoded textures and grey copies that nothing but the cache holds (the
    /// pictures of screens that are gone); they load again when next asked for. Pictures decoded
    /// ahead by `decodeOneWaiting` stay until asked for, and so does the queue.
    void removeUnusedTextures();
    /// A grey copy of `source` (luma 0.299 R + 0.587 G + 0.114 B, alpha kept), made on first
    /// use and kept while the source's pixels stay as they were; null for a null source. The
    /// cache holds both the source and the copy until `removeAllTextures`.
    Texture2D* greyCopy(Texture2D* source);
    /// What a sprite of a missing picture shows in its place: a small magenta and black
    /// checker, made on first use and kept until `removeAllTextures`. Never null.
    Texture2D* missingPicture();
    std::size_t count() const { return m_textures.size(); }
    /// Grey copies held, apart from `count`.
    std::size_t greyCopyCount() const { return m_greyCopies.size(); }

private:
    TextureCache() = default;

    struct GreyCopy {
        RefPtr<Texture2D> source;
        RefPtr<Texture2D> grey;
        std::uint64_t sourceVersion = 0;
    };

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    std::unordered_map<std::uint64_t, GreyCopy> m_greyCopies;  // by source texture id
    RefPtr<Texture2D> m_missingPicture;
    std::vector<std::string> m_waiting;  // for decodeOneWaiting, the next at the back
    std::unordered_set<std::string> m_decodedAhead;  // by decodeOneWaiting, not asked for since
};

}  // namespace eng
