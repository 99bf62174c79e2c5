/*
 * Collects drawn canvases and writes them as loose PNG pictures, as packed sheets with a plist,
 * and as XML packs of animations. Pictures, text and bytes are written at once, while frames and
 * animations wait in maps until finish writes the sheets, checks the packs in load order and
 * writes those too. Each canvas first goes through settled, which decides its final size. An error
 * does not stop the run but clears the shared ok_ flag, which finish returns, so finish has to
 * come after everything has been added.
 */
#include "AssetSet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

namespace art {
namespace fs = std::filesystem;

namespace {

// Sheets are all this wide and grow only in height. With padding on both sides a frame can be at
// most 1020 wide to fit.
constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 2;  // transparent pixels around every frame, against bleeding when scaled
// Fainter pixels count as nothing drawn when a picture is grown to hold its drawing.
constexpr int kVisibleAlpha = 16;
// The match in keepsItsSize is exact: a canvas 480 wide keeps its size, one of 479 may grow.
constexpr int kScreenWidth = 480;

// Pictures whose size is part of what they are keep it and may fill it to the edge: map art laid
// on the map's grid and objects (tiles, road pieces), char-map fonts cut into cells of a fixed
// size, and pictures as wide as the screen. Every other picture grows to hold what is drawn.
bool keepsItsSize(const std::string& name, const Canvas& canvas) {
  // Searching backwards from position 0 can match only at the start, so a folder called maps/
  // deeper in the path does not count. For sheet frames the name tested is the frame's own, not
  // the sheet's path.
  auto startsWith = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
  return startsWith("maps/") || startsWith("fonts/") || canvas.width() == kScreenWidth;
}  // transparent pixels around every frame, against bleeding when scaled

// Keeps the slash, so "stones/stones01.plist" gives "stones/" and a path without a folder gives an
// empty string.
std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the last dot, so "scene/scene01.plist" becomes "scene/scene01". A path without any dot
// comes back whole.
std::string withoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

// Works character by character, so the & of an entity just written is not escaped again. Quotes
// pass unchanged, which is enough because the results are used as element text and not in
// attributes.
std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Always three decimals, so 0.05 becomes 0.050 and anything finer than a millisecond is rounded.
std::string formatDelay(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
  return buffer;
}

struct Placement {
  int x, y;
};

// Shelf packing, tallest frames first: simple, deterministic and tight enough for these sheets.
std::vector<Placement> pack(const std::vector<Canvas>& canvases, int& atlasHeight) {
  // Sorting indices instead of canvases leaves the input in place, and placements[i] still belongs
  // to canvases[i].
  std::vector<std::size_t> order(canvases.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps frames of equal height in the order they were added, so the same input
  // always gives the same sheet.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return canvases[a].height() > canvases[b].height();
  });
  std::vector<Placement> placements(canvases.size());
  int x = 0, y = 0, shelfHeight = 0;
  for (std::size_t index : order) {
    const int w = canvases[index].width() + 2 * kPadding;
    const int h = canvases[index].height() + 2 * kPadding;
    // Starts a new shelf when the frame would pass the right edge. A 60 pixel frame takes 64 with
    // padding, so 16 of them fill a shelf exactly and the 17th opens the next.
    if (x + w > kAtlasWidth) {
      y += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    placements[index] = {x + kPadding, y + kPadding};
    x += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  // Rounds up to a multiple of 4: 126 becomes 128, 124 stays 124, and no frames at all give 0.
  atlasHeight = (y + shelfHeight + 3) / 4 * 4;
  return placements;
}

}  // namespace

AssetSet::AssetSet(std::string root) : root_(std::move(root)) {
  // pathOf just joins the strings, so the slash must be there. An empty root is left alone, which
  // keeps paths relative to the working directory.
  if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string AssetSet::pathOf(const std::string& relative) {
  const std::string full = root_ + relative;
  std::error_code error;
  // An error here is not reported on its own; the write that follows fails instead and clears ok_.
  fs::create_directories(fs::path(full).parent_path(), error);
  return full;
}

// Returns to the caller, so one run can report several problems.
void AssetSet::fail(const std::string& message) {
  std::fprintf(stderr, "vorn-assets: %s\n", message.c_str());
  ok_ = false;
}

// Pictures that keep their size skip both checks. For the others the spill is tested before
// growing and emptiness afterwards; either one is reported, and the canvas is still returned so
// the run can go on.
Canvas AssetSet::settled(const std::string& name, const Canvas& canvas) {
  if (keepsItsSize(name, canvas)) return canvas.cut();
  if (canvas.spillsPastBleed(kVisibleAlpha))
    fail(name + " is drawn more than " + std::to_string(Canvas::kBleed) + " pixels past its edge: enlarge it");
  Canvas grown = canvas.grownToFit(kVisibleAlpha);
  if (grown.opaquePixels(kVisibleAlpha) == 0) fail(name + " is empty");
  return grown;
}

void AssetSet::addFrame(const std::string& sheet, const std::string& frame, Canvas canvas) {
  // Animations refer to frames by name alone, so a name may exist once across all sheets. On a
  // repeat the first drawing stays and the new one is dropped.
  auto existing = sheetOfFrame_.find(frame);
  if (existing != sheetOfFrame_.end()) {
    fail("frame " + frame + " drawn twice (" + existing->second + ", " + sheet + ")");
    return;
  }
  sheetOfFrame_[frame] = sheet;
  // Names and canvases must grow together, because writeSheet pairs them by index.
  sheets_[sheet].names.push_back(frame);
  sheets_[sheet].canvases.push_back(settled(frame, canvas));
}

bool AssetSet::hasFrame(const std::string& frame) const { return sheetOfFrame_.count(frame) != 0; }

void AssetSet::packUsesSheet(const std::string& pack, const std::string& sheet) {
  // Indexing creates the pack on first use. The sheets keep the order of the calls, and repeated
  // calls add nothing.
  auto& sheets = packs_[pack].sheets;
  if (std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) sheets.push_back(sheet);
}

// Repeated names and missing frames are not noticed here; finish checks them once everything is
// known.
void AssetSet::addAnimation(const std::string& pack, Animation animation) {
  packs_[pack].animations.push_back(std::move(animation));
}

void AssetSet::writePicture(const std::string& path, const Canvas& canvas) {
  // Saved immediately, so a second call with the same path replaces the first file.
  if (!settled(path, canvas).savePng(pathOf(path))) ok_ = false;
}

void AssetSet::writeText(const std::string& path, const std::string& text) {
  // Binary mode keeps line ends as written on every platform.
  std::ofstream out(pathOf(path), std::ios::binary);
  out << text;
  if (!out) fail("cannot write " + path);
}

void AssetSet::writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(pathOf(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write " + path);
}

// Saves the image first and leaves the plist out if that fails. The false result covers only the
// image; trouble with the plist clears ok_ through writeText.
bool AssetSet::writeSheet(const std::string& plistPath, const Sheet& sheet) {
  int height = 0;
  const auto placements = pack(sheet.canvases, height);
  // A sheet without frames would have height 0, so the atlas is at least 4 high.
  Canvas atlas(kAtlasWidth, std::max(4, height));
  for (std::size_t i = 0; i < sheet.canvases.size(); ++i) {
    sheet.canvases[i].paintOnto(atlas.cr(), placements[i].x, placements[i].y);
  }
  const std::string pngPath = withoutExtension(plistPath) + ".png";
  if (!atlas.savePng(pathOf(pngPath))) return false;

  std::ostringstream plist;
  plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (std::size_t i = 0; i < sheet.names.size(); ++i) {
    const int w = sheet.canvases[i].width(), h = sheet.canvases[i].height();
    // Frames are stored unrotated and untrimmed, so the offset is zero and the source size equals
    // the frame. A 60 by 60 frame placed first gets {{2,2},{60,60}}, the padding being left out.
    plist << "    <key>" << xmlEscape(sheet.names[i]) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << placements[i].x << "," << placements[i].y << "},{" << w << ","
          << h << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
          << "    </dict>\n";
  }
  // Only the file name, because the image lies in the same folder as the plist.
  const std::string png = fileOf(pngPath);
  plist << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>realTextureFileName</key><string>" << png << "</string>\n"
        << "    <key>size</key><string>{" << kAtlasWidth << "," << atlas.height() << "}</string>\n"
        << "    <key>textureFileName</key><string>" << png << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
  writeText(plistPath, plist.str());
  return true;
}

// Leaf elements carry their text with no surrounding blanks: the loader takes text as delivered.
bool AssetSet::writePack(const std::string& packPath, const Pack& pack) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>\n";
  const std::string folder = folderOf(packPath);
  for (const auto& sheet : pack.sheets) {
    // Sheets in the pack's folder are written relative to it: stones/stones01.plist in a pack
    // under stones/ becomes stones01.plist. Others keep their full path.
    const bool inFolder = sheet.compare(0, folder.size(), folder) == 0;
    xml << "  <plist>" << (inFolder ? sheet.substr(folder.size()) : sheet) << "</plist>\n";
  }
  for (const auto& a : pack.animations) {
    xml << "  <animation>\n    <name>" << xmlEscape(a.name) << "</name>\n    <delay>" << formatDelay(a.delay)
        << "</delay>\n    <flipX>" << (a.flipX ? "true" : "false") << "</flipX>\n    <flipY>"
        << (a.flipY ? "true" : "false") << "</flipY>\n";
    for (const auto& frame : a.frames) xml << "    <spriteFrame>" << xmlEscape(frame) << "</spriteFrame>\n";
    xml << "  </animation>\n";
  }
  xml << "</animations>\n";
  writeText(packPath, xml.str());
  // Always true; a failed write shows up in ok_ instead.
  return true;
}

bool AssetSet::finish(const std::vector<std::string>& packOrder) {
  // Every sheet is written, including those that no pack lists, such as sheets whose frames are
  // used by name only.
  for (const auto& [path, sheet] : sheets_)
    if (!writeSheet(path, sheet)) ok_ = false;

  // Grows along with the load order, so a pack may use frames from its own sheets or those of
  // earlier packs, but not from a later one.
  std::set<std::string> loadedSheets;
  // Shared by all packs, so an animation name can be used only once in the whole set.
  std::set<std::string> names;
  for (const auto& packPath : packOrder) {
    auto found = packs_.find(packPath);
    if (found == packs_.end()) {
      fail("pack " + packPath + " has no content");
      continue;
    }
    const Pack& pack = found->second;
    for (const auto& sheet : pack.sheets) {
      // A sheet comes into being with its first frame, so a missing entry means nothing was drawn
      // for it.
      if (!sheets_.count(sheet)) fail("pack " + packPath + " lists the empty sheet " + sheet);
      if (sheet.compare(0, folderOf(packPath).size(), folderOf(packPath)) != 0)
        fail("pack " + packPath + " lists " + sheet + " outside its folder");
      loadedSheets.insert(sheet);
    }
    for (const auto& a : pack.animations) {
      if (!names.insert(a.name).second) fail("animation " + a.name + " defined twice");
      if (a.frames.empty()) fail("animation " + a.name + " has no frames");
      for (const auto& frame : a.frames) {
        auto sheet = sheetOfFrame_.find(frame);
        if (sheet == sheetOfFrame_.end() || !loadedSheets.count(sheet->second))
          fail("animation " + a.name + " in " + packPath + " uses " + frame + ", which no loaded sheet holds");
      }
    }
    // Written even when the checks above failed; the return value tells whether the result can be
    // used.
    writePack(packPath, pack);
  }
  // The reverse check: a pack that was filled but left out of packOrder has not been written by
  // the loop above.
  for (const auto& [path, pack] : packs_)
    if (std::find(packOrder.begin(), packOrder.end(), path) == packOrder.end())
      fail("pack " + path + " is not in the load order");
  // Covers every failure since construction, not just those found here.
  return ok_;
}

}  // namespace art
