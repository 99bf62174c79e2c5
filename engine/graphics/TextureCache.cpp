/*
 * Serves textures by name from a map and loads a file only when its name is not there. Names
 * queued by addImageLater are loaded at most one per decodeOneWaiting call and marked as decoded
 * ahead, which shields them from removeUnusedTextures until addImage asks for them. Grey copies
 * sit in a second map under their source's id, with the source version they were painted from.
 * Both maps hold counted references, so a count of 1 means that the map's own is the only one
 * left.
 */
#include "engine/graphics/TextureCache.h"

#include <SDL.h>

#include <iterator>

#include "engine/io/FileUtils.h"

namespace eng {

namespace {

// Adding 0.5 makes the cast round to nearest: pure red gives 76.245 + 0.5, so 76. The weights sum
// to 1, so white stays at 255.
std::uint8_t luma(const std::uint8_t* rgba) {
    return static_cast<std::uint8_t>(0.299 * rgba[0] + 0.587 * rgba[1] + 0.114 * rgba[2] + 0.5);
}

// Both surfaces are RGBA32 of the same size.
void paintGrey(const SDL_Surface& source, SDL_Surface& grey) {
    for (int y = 0; y < source.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch;
        auto* to = static_cast<std::uint8_t*>(grey.pixels) + y * grey.pitch;
        for (int x = 0; x < source.w; ++x, from += 4, to += 4) {
            to[0] = to[1] = to[2] = luma(from);
            to[3] = from[3];
        }
    }
}

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    // The picture is asked for now, so it loses its shield and can be dropped once nobody else
    // holds it.
    if (!m_decodedAhead.empty()) m_decodedAhead.erase(name);
    if (Texture2D* cached = textureForKey(name)) return cached;
    Texture2D* texture = Texture2D::createWithFile(name);
    // A failed load is not stored, so the next request tries the file again.
    if (texture) m_textures[name] = texture;
    return texture;
}

// Names enter at the front and leave at the back: queueing a, then b gives {b, a}, and a is taken
// first.
void TextureCache::addImageLater(const std::string& name) { m_waiting.insert(m_waiting.begin(), name); }

bool TextureCache::decodeOneWaiting() {
    while (!m_waiting.empty()) {
        const std::string name = std::move(m_waiting.back());
        m_waiting.pop_back();
        // A queued name with no file is passed over: the game counts it missing when it asks
        // for the picture itself, whether frames are drawn or not.
        if (textureForKey(name) || !FileUtils::shared().isFileExist(name)) continue;
        // Marked after the call, since addImage erases the mark itself.
        if (addImage(name)) m_decodedAhead.insert(name);
        return true;
    }
    return false;
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
    if (texture) m_textures[name] = texture;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    m_textures.erase(name);
    m_decodedAhead.erase(name);
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    m_greyCopies.clear();
    m_missingPicture = nullptr;
    m_waiting.clear();
    m_decodedAhead.clear();
}

void TextureCache::removeUnusedTextures() {
    // Grey copies first: each holds its source too.
    for (auto copy = m_greyCopies.begin(); copy != m_greyCopies.end();) {
        // With its copy gone, a source held otherwise only by m_textures falls from 2 references
        // to 1, so the loop below can drop it.
        copy = copy->second.grey->referenceCount() == 1 ? m_greyCopies.erase(copy) : std::next(copy);
    }
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        const Texture2D& texture = *entry->second;
        const bool unused = texture.referenceCount() == 1 && texture.arePixelsDecoded() &&
                            m_decodedAhead.count(entry->first) == 0;
        entry = unused ? m_textures.erase(entry) : std::next(entry);
    }
}

// Loud enough to be seen on any screen and small enough to stay out of the way of the rest.
Texture2D* TextureCache::missingPicture() {
    constexpr int kSide = 16;
    constexpr int kCell = 4;
    if (m_missingPicture) return m_missingPicture.get();
    m_missingPicture = Texture2D::createBlank(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            m_missingPicture->setPixelAt(x, y, (x / kCell + y / kCell) % 2 ? Color4B{255, 0, 255, 255} : Color4B{0, 0, 0, 255});
    m_missingPicture->markChanged();
    return m_missingPicture.get();
}

Texture2D* TextureCache::greyCopy(Texture2D* source) {
    if (!source) return nullptr;
    // The lookup inserts an empty entry for a new source, so the failure path below has to erase
    // it again.
    GreyCopy& copy = m_greyCopies[source->getId()];
    if (copy.grey && copy.sourceVersion == source->getVersion()) return copy.grey.get();
    // A stale copy keeps its texture and is painted over, so whoever already shows it gets the new
    // grey.
    if (!copy.grey) copy.grey = Texture2D::createBlank(source->getPixelsWide(), source->getPixelsHigh());
    if (!copy.grey) {
        m_greyCopies.erase(source->getId());
        return nullptr;
    }
    copy.source = source;
    copy.sourceVersion = source->getVersion();
    paintGrey(*source->getSurface(), *copy.grey->getSurface());
    copy.grey->markChanged();
    return copy.grey.get();
}

}  // namespace eng
