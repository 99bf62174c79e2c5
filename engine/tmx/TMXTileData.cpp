/*
 * Turns the content of a layer's data element into one 32-bit id per cell. decode picks the reader
 * by the encoding attribute, and each reader appends to the same vector. Base64 text goes through
 * up to three steps: characters to bytes, inflating if compressed, and joining every four bytes
 * into an id. The readers do not check for a full layer themselves; decode compares the count at
 * the end, whatever the encoding.
 */
#include "engine/tmx/TMXTileData.h"

#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace eng {
namespace {

// Gives the 6-bit value of a base64 character, or -1 for any other. '=' has no value here because
// the decoding loop stops before it.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whitespace anywhere is skipped (the editor wraps and indents the text); '=' ends the data.
bool decodeBase64Text(const char* text, std::vector<unsigned char>& bytes) {
    // Only the low `bits` bits are still waiting for output; older ones shift out of the top
    // harmlessly. "AQ" gives 000000 010000, from which the byte 1 is taken and four bits remain.
    // Bits left at the end do not fill a byte and are dropped.
    unsigned accumulator = 0;
    int bits = 0;
    for (const char* c = text; *c && *c != '='; ++c) {
        if (isSpace(*c)) continue;
        const int value = base64Value(*c);
        if (value < 0) return false;
        accumulator = (accumulator << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((accumulator >> bits) & 0xFF));
        }
    }
    return true;
}

// zlib and gzip streams alike (window bits 15 + 32 lets zlib recognise either header).
// False when the stream is corrupt or unpacks to more than `maxBytes`.
bool inflateBytes(const std::vector<unsigned char>& packed, std::size_t maxBytes, std::vector<unsigned char>& bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    unsigned char chunk[16384];
    int status = Z_OK;
    // Each turn unpacks up to one chunk. A stream cut short ends the loop too: with no input left,
    // inflate reports an error status instead of Z_OK.
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        bytes.insert(bytes.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after every chunk, so memory use passes the limit by at most one chunk however
        // far the stream would expand.
        if (bytes.size() > maxBytes) break;
    }
    inflateEnd(&stream);
    // Both tests are needed, since the stream may end in the very chunk that passes the limit.
    return status == Z_STREAM_END && bytes.size() <= maxBytes;
}

}  // namespace

bool TMXTileData::decode(const pugi::xml_node& data, std::size_t cellCount, std::vector<std::uint32_t>& gids,
                         std::string& problem) {
    gids.clear();
    if (!data) {
        problem = "no tile data";
        return false;
    }
    // Checked first to give a clear message: the ids would lie inside the chunk elements, where
    // the readers below do not look.
    if (data.child("chunk")) {
        problem = "tile data in chunks (an infinite map) is not supported";
        return false;
    }
    const std::string encoding = data.attribute("encoding").as_string();
    const std::string compression = data.attribute("compression").as_string();
    bool decoded = true;
    if (encoding == "csv") {
        decoded = decodeCsv(data.child_value(), gids, problem);
    } else if (encoding == "base64") {
        decoded = decodeBase64(data.child_value(), compression, cellCount, gids, problem);
    } else if (encoding.empty()) {
        decodeXmlTiles(data, gids);
    } else {
        problem = "unknown tile encoding \"" + encoding + "\"";
        return false;
    }
    if (!decoded) return false;
    // Rows are not marked in the ids, so a missing or extra one would shift all cells after it.
    if (gids.size() != cellCount) {
        problem = std::to_string(gids.size()) + " tiles where the layer has " + std::to_string(cellCount) + " cells";
        return false;
    }
    return true;
}

bool TMXTileData::decodeCsv(const char* text, std::vector<std::uint32_t>& gids, std::string& problem) {
    const char* cursor = text;
    while (true) {
        while (isSpace(*cursor)) ++cursor;
        if (!*cursor) return true;
        char* end = nullptr;
        // strtoul sets errno on overflow but does not clear it, so an old ERANGE would be mistaken
        // for a bad id.
        errno = 0;
        const unsigned long value = std::strtoul(cursor, &end, 10);
        // Where unsigned long has 64 bits, an id above 32 bits raises no ERANGE, hence the
        // explicit comparison.
        if (end == cursor || errno == ERANGE || value > 0xFFFFFFFFul) {
            problem = "unreadable tile id in CSV data";
            return false;
        }
        gids.push_back(static_cast<std::uint32_t>(value));
        cursor = end;
        while (isSpace(*cursor)) ++cursor;
        // A comma after the last id is accepted, but two in a row fail, as no number starts at the
        // second.
        if (*cursor == ',') ++cursor;
    }
}

bool TMXTileData::decodeBase64(const char* text, const std::string& compression, std::size_t cellCount,
                               std::vector<std::uint32_t>& gids, std::string& problem) {
    std::vector<unsigned char> bytes;
    if (!decodeBase64Text(text, bytes)) {
        problem = "corrupt base64 tile data";
        return false;
    }
    if (compression == "zlib" || compression == "gzip") {
        std::vector<unsigned char> inflated;
        const std::size_t maxBytes = cellCount * 4;
        if (!inflateBytes(bytes, maxBytes, inflated)) {
            // inflateBytes leaves its output in place on failure, so the size tells an oversized
            // stream from a corrupt one.
            problem = inflated.size() > maxBytes ? compression + " tile data unpacks to more than the layer's " +
                                                       std::to_string(cellCount) + " cells"
                                                 : "corrupt " + compression + " tile data";
            return false;
        }
        bytes.swap(inflated);
    } else if (!compression.empty()) {
        problem = "unsupported tile compression \"" + compression + "\"";
        return false;
    }
    if (bytes.size() % 4 != 0) {
        problem = "tile data is not a whole number of 32-bit ids";
        return false;
    }
    gids.reserve(bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {  // little-endian, whatever the host
        // The bytes 01 01 00 00 give 1 + 256 = 257. Each byte is widened before shifting, as
        // shifting a promoted int by 24 could reach its sign bit.
        gids.push_back(static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                       static_cast<std::uint32_t>(bytes[i + 2]) << 16 | static_cast<std::uint32_t>(bytes[i + 3]) << 24);
    }
    return true;
}

void TMXTileData::decodeXmlTiles(const pugi::xml_node& data, std::vector<std::uint32_t>& gids) {
    // A tile without a gid attribute is an empty cell and gives 0, which keeps the later cells in
    // place.
    for (const pugi::xml_node& tile : data.children("tile")) gids.push_back(tile.attribute("gid").as_uint());
}

}  // namespace eng
