/*
 * Lays packed tiles out with a copied border around each, then checks the result before it is
 * written. framedTiles builds the picture, tilesWithWrongFrame reads it back, and writeTileset
 * joins the two. Both walk the same range around framedOrigin and use clampTo to find the edge
 * pixel a border pixel must match.
 */
#include "Tilesets.h"

#include <cstdint>

namespace art {
namespace {

int clampTo(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// Top-left pixel of tile (column, row) in the laid-out picture.
int framedOrigin(int index, int tile) { return kTileMargin + index * (tile + kTileSpacing); }

}  // namespace

Canvas framedTiles(const Canvas& packed, int tile) {
  const int columns = packed.width() / tile, rows = packed.height() / tile;
  // Margin and spacing add up so that borders fill the picture exactly. Two columns of 32-pixel
  // tiles give 68 pixels: tiles at 1..32 and 35..66, borders at 0, 33, 34 and 67. Pixels beyond
  // the last whole tile of the packed picture are dropped.
  Canvas framed(columns * (tile + kTileSpacing), rows * (tile + kTileSpacing));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int x0 = framedOrigin(column, tile), y0 = framedOrigin(row, tile);
      // Each framed pixel takes the tile pixel nearest to it: inside, itself; in the frame, the edge.
      for (int y = -kTileBorder; y < tile + kTileBorder; ++y)
        for (int x = -kTileBorder; x < tile + kTileBorder; ++x)
          framed.setPixel(x0 + x, y0 + y,
                          packed.pixel(column * tile + clampTo(x, 0, tile - 1), row * tile + clampTo(y, 0, tile - 1)));
    }
  }
  return framed;
}

std::vector<int> tilesWithWrongFrame(const Canvas& framed, int tile, int columns, int rows) {
  std::vector<int> wrong;
  // A picture too small for the grid reports every tile, before any pixel outside it could be
  // read.
  if (framed.width() < columns * (tile + kTileSpacing) || framed.height() < rows * (tile + kTileSpacing)) {
    for (int i = 0; i < columns * rows; ++i) wrong.push_back(i);
    return wrong;
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int x0 = framedOrigin(column, tile), y0 = framedOrigin(row, tile);
      bool same = true;
      for (int y = -kTileBorder; y < tile + kTileBorder && same; ++y)
        for (int x = -kTileBorder; x < tile + kTileBorder && same; ++x)
          same = framed.pixel(x0 + x, y0 + y) ==
                 framed.pixel(x0 + clampTo(x, 0, tile - 1), y0 + clampTo(y, 0, tile - 1));
      if (!same) wrong.push_back(row * columns + column);
    }
  }
  return wrong;
}

void writeTileset(AssetSet& assets, const std::string& path, const Canvas& packed, int tile) {
  const Canvas framed = framedTiles(packed, tile);
  const std::vector<int> wrong = tilesWithWrongFrame(framed, tile, packed.width() / tile, packed.height() / tile);
  if (!wrong.empty()) {
    std::string list;
    for (int index : wrong) list += (list.empty() ? "" : ", ") + std::to_string(index);
    // Leaves before writePicture, so a picture with a wrong frame is not written.
    return assets.fail(path + ": the frame of tile " + list + " is not a copy of its edge");
  }
  assets.writePicture(path, framed);
}

}  // namespace art
