#pragma once
// Everything one run of the generator writes: sprite sheets (PNG atlas + frame-list plist),
// animation packs, standalone pictures and other files, all under one asset root.
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct Animation {
  std::string name;
  double delay = 0.1;  // seconds per frame
  std::vector<std::string> frames;
  bool flipX = false;
  bool flipY = false;
};

class AssetSet {
public:
  // root: the folder the game searches for assets; created when missing.
  explicit AssetSet(std::string root);

  // Pictures grow evenly on opposite sides until nothing drawn touches their edge (see
  // keepsItsSize in the source for the few that keep their size and may fill it).
  // Adds a frame to a sheet. sheet is the plist path relative to the root ("gears/gears01.plist");
  // its PNG takes the same name with ".png".
  void addFrame(const std::string& sheet, const std::string& frame, Canvas canvas);
  // Makes an animation pack list a sheet (once, in the order of the calls).
  void packUsesSheet(const std::string& pack, const std::string& sheet);
  void addAnimation(const std::string& pack, Animation animation);
  // Standalone files, written at once.
  void writePicture(const std::string& path, const Canvas& canvas);
  void writeText(const std::string& path, const std::string& text);
  void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);

  bool hasFrame(const std::string& frame) const;
  // Packs and writes every sheet, then every pack (checked against the sheets the packs before it
  // load, in packOrder). Returns false when anything failed; each problem is printed once.
  bool finish(const std::vector<std::string>& packOrder);
  void fail(const std::string& message);
  const std::string& root() const { return root_; }

private:
  struct Sheet {
    std::vector<std::string> names;
    std::vector<Canvas> canvases;
  };
  struct Pack {
    std::vector<std::string> sheets;
    std::vector<Animation> animations;
  };
  // What is stored of a drawn picture: cut to its size or grown to hold its drawing; fails when
  // the drawing runs past the bleed or nothing visible is drawn.
  Canvas settled(const std::string& name, const Canvas& canvas);
  std::string pathOf(const std::string& relative);
  bool writeSheet(const std::string& plistPath, const Sheet& sheet);
  bool writePack(const std::string& packPath, const Pack& pack);

  std::string root_;
  std::map<std::string, Sheet> sheets_;
  std::map<std::string, Pack> packs_;
  std::map<std::string, std::string> sheetOfFrame_;
  bool ok_ = true;
};

}  // namespace art
