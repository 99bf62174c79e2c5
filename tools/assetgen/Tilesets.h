#pragma once
// Tilesets for the maps: tiles drawn packed edge to edge are laid out with a frame of their own
// edge pixels around each, so that neither filtering nor a scale that is not a whole number
// pulls a neighbour's colour (or the empty gap) into a tile's edge.
#include <string>
#include <vector>

#include "AssetSet.h"

namespace art {

// The frame around every tile, as the map's tileset gives it: `margin` pixels around the
// picture, `spacing` between tiles; each tile is surrounded by kTileBorder copied pixels.
constexpr int kTileBorder = 1;
constexpr int kTileMargin = kTileBorder;
constexpr int kTileSpacing = 2 * kTileBorder;

// The packed picture (columns x rows tiles of tile pixels) laid out with margin and spacing,
// every tile's edge rows and columns (corners too) copied outwards into its frame.
Canvas framedTiles(const Canvas& packed, int tile);
// The tiles (index in reading order) whose frame in a laid-out picture is not a copy of its edge.
std::vector<int> tilesWithWrongFrame(const Canvas& framed, int tile, int columns, int rows);
// Frames the packed tiles, checks the frames and writes the picture; a wrong frame fails the set.
void writeTileset(AssetSet& assets, const std::string& path, const Canvas& packed, int tile);

}  // namespace art
