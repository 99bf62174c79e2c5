#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace eng {

/// Reads the cells of a tile layer's <data> element in each of the editor's encodings:
/// CSV, base64 (plain, zlib or gzip compressed) and the old one-element-per-tile XML.
class TMXTileData {
public:
    /// Fills `gids` with exactly `cellCount` raw ids (flip bits kept), row by row from the top.
    /// False, with `problem` saying why, for an unknown encoding or compression, corrupt data,
    /// or a cell count that does not match the layer.
    static bool decode(const pugi::xml_node& data, std::size_t cellCount, std::vector<std::uint32_t>& gids,
                       std::string& problem);

private:
    static bool decodeCsv(const char* text, std::vector<std::uint32_t>& gids, std::string& problem);
    /// Inflates no more than `cellCount` ids: a few kilobytes of zlib data could otherwise
    /// unpack to gigabytes.
    static bool decodeBase64(const char* text, const std::string& compression, std::size_t cellCount,
                             std::vector<std::uint32_t>& gids, std::string& problem);
    static void decodeXmlTiles(const pugi::xml_node& data, std::vector<std::uint32_t>& gids);
};

}  // namespace eng
