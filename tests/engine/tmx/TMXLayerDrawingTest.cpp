#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorn::test
