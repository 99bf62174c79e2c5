#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/engine/tmx/TmxTestSupport.h"

namespace vorn::test {
namespace {

using eng::Color4B;
using eng::Point;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};

::testing::AssertionResult colorNear(Color4B actual, Color4B expected) {
    auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

class TileDrawingTest : public TmxTest {
protected:
    std::unique_ptr<eng::SoftwareRenderer> drawn(eng::Node* root) {
        auto renderer = std::make_unique<eng::SoftwareRenderer>(480, 800);
        renderer->beginFrame();
        root->visit(*renderer, eng::AffineTransform::identity());
        renderer->endFrame();
        return renderer;
    }
    // A point `fraction` (x right, y down, 0..1) across cell (column, row) of a map at `origin`
    // whose cells are 16 points and whose rows count `rows`.
    static Point inCell(Point origin, int rows, int column, int row, float fractionX = 0.5f,
                        float fractionY = 0.5f) {
        return origin + Point(column * 16 + fractionX * 16, (rows - 1 - row) * 16 + (1 - fractionY) * 16);
    }
};

// tiles.png holds red, green, blue and a yellow-left/white-right tile; grid_csv.tmx lays them out
// 4 × 3 with the split tile once as it is and once mirrored, and an upside-down red tile.
TEST_F(TileDrawingTest, EveryCellShowsItsTileWhereTheMapStands) {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("grid_csv.tmx");
    ASSERT_NE(map, nullptr);
    const Point origin(100, 200);
    map->setPosition(origin);
    auto frame = drawn(map);
    const struct {
        int column, row;
        float fractionX;
        Color4B color;
    } cases[] = {
        {0, 0, 0.5f, kRed},     {1, 0, 0.5f, kGreen},   {2, 0, 0.5f, kBlack}, {3, 0, 0.5f, kBlue},
        {0, 1, 0.25f, kYellow}, {0, 1, 0.75f, kWhite},                              // as drawn
        {1, 1, 0.25f, kWhite},  {1, 1, 0.75f, kYellow},                             // mirrored
        {0, 2, 0.5f, kBlue},    {1, 2, 0.5f, kBlack},   {2, 2, 0.5f, kGreen}, {3, 2, 0.5f, kRed},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(origin, 3, c.column, c.row, c.fractionX)), c.color))
            << "cell (" << c.column << ", " << c.row << ") at " << c.fractionX;
    }
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(origin + Point(-2, 10)), kBlack));   // left of the map
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(origin + Point(10, 50)), kBlack));  // above it
}

TEST_F(TileDrawingTest, DiagonalFlipsTurnTheTile) {
    // The editor writes a quarter turn clockwise as diagonal + horizontal, anticlockwise as
    // diagonal + vertical; the diagonal alone mirrors across the top-left/bottom-right line.
    writeScratch("turned.tmx",
                 "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"3\" height=\"1\" tilewidth=\"16\" "
                 "tileheight=\"16\">\n <tileset firstgid=\"1\" source=\"tiles.tsx\"/>\n"
                 " <layer name=\"mapm\" width=\"3\" height=\"1\"><data encoding=\"csv\">536870916,2684354564,"
                 "1610612740</data></layer>\n</map>\n");
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("turned.tmx");
    ASSERT_NE(map, nullptr);
    auto frame = drawn(map);
    const struct {
        int column;
        Color4B top, bottom;
    } cases[] = {{0, kYellow, kWhite}, {1, kYellow, kWhite}, {2, kWhite, kYellow}};
    for (const auto& c : cases) {
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 1, c.column, 0, 0.5f, 0.25f)), c.top)) << c.column;
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 1, c.column, 0, 0.5f, 0.75f)), c.bottom)) << c.column;
    }
}

TEST_F(TileDrawingTest, ChildrenDrawOverTheTilesWhateverTheirZ) {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("grid_csv.tmx");
    ASSERT_NE(map, nullptr);
    eng::Texture2D* patch = eng::Texture2D::createBlank(8, 8);
    SDL_FillRect(patch->getSurface(), nullptr, SDL_MapRGBA(patch->getSurface()->format, 255, 0, 255, 255));
    patch->markChanged();
    for (int z : {-100, 0}) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(patch);
        sprite->setPosition(inCell(Point(), 3, z == 0 ? 1 : 0, 0));  // over the red and the green tile
        map->addChild(sprite, z);
    }
    auto frame = drawn(map);
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 3, 0, 0)), kMagenta));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 3, 1, 0)), kMagenta));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 3, 0, 0, 0.05f, 0.05f)), kRed));  // beside the patch
}

TEST_F(TileDrawingTest, HalfOpaqueLayersBlendAndHiddenLayersVanish) {
    // objects.tmx draws its "mapm" layer at half opacity: a green and a blue tile in the bottom row.
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("objects.tmx");
    ASSERT_NE(map, nullptr);
    const Point green(8, 8);  // the 16-point tile stands in the bottom-left of its 32-point cell
    EXPECT_TRUE(colorNear(drawn(map)->pixelAtDesign(green), Color4B{0, 128, 0, 255}));
    map->layerNamed("mapm")->setVisible(false);
    EXPECT_TRUE(colorNear(drawn(map)->pixelAtDesign(green), kBlack));
}


// A layer of whole tiles covers what lies below it; one whose tileset lends it a see-through tile
// still lets the layer below show through that tile, and only there.
TEST_F(TileDrawingTest, SeeThroughTilesShowTheLayerBelowAndWholeOnesCoverIt) {
    eng::Texture2D* tiles = eng::Texture2D::createBlank(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) tiles->setPixelAt(x, y, x < 16 ? kBlue : Color4B{255, 0, 0, 128});
    }
    ASSERT_TRUE(tiles->saveToPng(scratch.file("two_tiles.png")));
    writeScratch("layers.tmx",
                 "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
                 "tileheight=\"16\">\n <tileset firstgid=\"1\" name=\"two\" tilewidth=\"16\" tileheight=\"16\" "
                 "tilecount=\"2\" columns=\"2\">\n  <image source=\"two_tiles.png\" width=\"32\" height=\"16\"/>\n"
                 " </tileset>\n <layer name=\"below\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,1</data></layer>\n"
                 " <layer name=\"whole\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,0</data></layer>\n"
                 " <layer name=\"mixed\" width=\"2\" height=\"1\"><data encoding=\"csv\">0,2</data></layer>\n</map>\n");
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("layers.tmx");
    ASSERT_NE(map, nullptr);
    const std::unique_ptr<eng::SoftwareRenderer> frame = drawn(map);
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 1, 0, 0)), kBlue));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(inCell(Point(), 1, 1, 0)), Color4B{128, 0, 127, 255}));
}

// A checkerboard of two flat tiles at scales that put tile edges between pixels and at a position
// off the pixel grid: every pixel inside the map must be one of the two tiles, never the black
// behind them showing through a gap between neighbouring quads.
TEST_F(TileDrawingTest, NeighbouringTilesShareTheirEdgesAtAnyScale) {
    constexpr int kColumns = 9;
    constexpr int kRows = 7;
    std::string cells;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            cells += std::to_string((row + column) % 2 + 1);
            cells += row == kRows - 1 && column == kColumns - 1 ? "" : ",";
        }
    }
    writeScratch("checker.tmx",
                 "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"9\" height=\"7\" tilewidth=\"16\" "
                 "tileheight=\"16\">\n <tileset firstgid=\"1\" name=\"flat\" tilewidth=\"16\" tileheight=\"16\" "
                 "tilecount=\"2\" columns=\"2\">\n  <image source=\"flat_tiles.png\" width=\"32\" height=\"16\"/>\n"
                 " </tileset>\n <layer name=\"mapm\" width=\"9\" height=\"7\"><data encoding=\"csv\">" +
                     cells + "</data></layer>\n</map>\n");
    const Color4B orange{230, 140, 40, 255};
    const Color4B teal{40, 170, 160, 255};
    const Point origin(37.3f, 61.7f);
    for (float scale : {0.46f, 1.35f, 2.0f}) {
        eng::TMXTiledMap* map = eng::TMXTiledMap::create("checker.tmx");
        ASSERT_NE(map, nullptr);
        map->setPosition(origin);
        const int width = static_cast<int>(std::lround(480 * scale));
        const int height = static_cast<int>(std::lround(800 * scale));
        eng::SoftwareRenderer frame(width, height);
        frame.beginFrame();
        map->visit(frame, eng::AffineTransform::identity());
        frame.endFrame();

        // The pixels wholly inside the map, one pixel in from each side.
        const float perPointX = static_cast<float>(width) / 480;
        const float perPointY = static_cast<float>(height) / 800;
        const int left = static_cast<int>(std::ceil(origin.x * perPointX)) + 1;
        const int right = static_cast<int>(std::floor((origin.x + kColumns * 16) * perPointX)) - 2;
        const int top = height - static_cast<int>(std::floor((origin.y + kRows * 16) * perPointY)) + 1;
        const int bottom = height - static_cast<int>(std::ceil(origin.y * perPointY)) - 2;
        int gaps = 0;
        std::string firstGap;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const Color4B pixel = frame.pixelAt(x, y);
                if (colorNear(pixel, orange) || colorNear(pixel, teal)) continue;
                if (gaps++ == 0) firstGap = std::to_string(x) + ", " + std::to_string(y);
            }
        }
        EXPECT_EQ(gaps, 0) << "at scale " << scale << ", first at pixel (" << firstGap << ")";
    }
}

}  // namespace
}  // namespace vorn::test
