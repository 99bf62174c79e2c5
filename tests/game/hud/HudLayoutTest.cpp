// Where the level's HUD stands: on shipped levels with every tool and both stone slots, in both
// languages, no button or plate covers another or the stones waiting beside the slingshot, runs
// off the screen or sits on the slingshot, and the faces and texts of the coming-wave strip stay
// apart on their pictures; on every level none covers a star marker, where the enemies come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/hud/WavePreview.h"
#include "Classes/objects/StarNode.h"
#include "Classes/shell/GameText.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace vorn::test {
namespace {

struct Piece {
    std::string name;
    eng::Rect box;  // design points
};

eng::Rect screenBox(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    const eng::Point low = node.convertToWorldSpace(eng::Point(0, 0));
    const eng::Point high = node.convertToWorldSpace(eng::Point(size.width, size.height));
    return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Boxes that share more than an edge.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    constexpr float kEdge = 0.5f;
    return a.minX() + kEdge < b.maxX() && b.minX() + kEdge < a.maxX() && a.minY() + kEdge < b.maxY() &&
           b.minY() + kEdge < a.maxY();
}

bool contains(const eng::Rect& outer, const eng::Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

void addShown(std::vector<Piece>& pieces, const std::string& name, const eng::Node* node) {
    if (node && node->isVisible()) pieces.push_back({name, screenBox(*node)});
}

void addMenuItems(std::vector<Piece>& pieces, const std::string& menuName, const eng::Menu* menu) {
    if (!menu) return;
    for (const eng::Node* child : menu->getChildren())
        addShown(pieces, menuName + " item " + std::to_string(child->getTag()), child);
}

struct Case {
    int level;  // 0: the gold run
    GameLanguage language;
};

class HudLayoutTest : public LevelSceneFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        GameText::setLanguage(GetParam().language);
        GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
        profile.setIntByTag(ProfileKeys::kOpenLevelCount.name, 16);
        profile.setIntByTag(ProfileKeys::kLeftSlot.name, 0);
        profile.setIntByTag(ProfileKeys::kRightSlot.name, 1);
        const int level = GetParam().level;
        profile.setBoolByTag(ProfileKeys::kFirstGuide.name(level), false);  // every tool in its place at once
        GameWorldScene::m_isGoldMode = level == 0;
        playing(1, level == 0 ? 1 : level);
        m_scene = openPlayingLevel();
        ASSERT_NE(m_scene, nullptr);
        stepFrames(2);
    }
    void TearDown() override {
        GameText::setLanguage(GameLanguage::Chinese);
        LevelSceneFixture::TearDown();
    }

    /// Every button and plate of the HUD that shows.
    std::vector<Piece> hudPieces() const {
        std::vector<Piece> pieces;
        addMenuItems(pieces, "HUD", m_scene->getHudMenu());
        for (const eng::Node* child : m_scene->getChildren())
            if (child != m_scene->getHudMenu()) addMenuItems(pieces, "booster", dynamic_cast<const eng::Menu*>(child));
        addShown(pieces, "wave plate", m_scene->getWavePlate());
        if (const WavePreview* preview = m_scene->getWavePreview(); preview && preview->isVisible())
            addShown(pieces, "coming-wave strip", preview->getPlate());
        return pieces;
    }
    /// The stones waiting beside the slingshot (the first of the queue is on its pouch); they
    /// stand half behind one another.
    std::vector<Piece> waitingStones() const {
        std::vector<Piece> stones;
        const auto& queue = m_scene->getWorldLayer()->getSpringBase()->getStoneQueue();
        for (std::size_t i = 1; i < queue.size(); ++i)
            addShown(stones, "waiting stone " + std::to_string(i), queue[i].get());
        return stones;
    }

    GameWorldScene* m_scene = nullptr;
};

TEST_P(HudLayoutTest, ButtonsAndPlatesStayOnScreenApartAndOffTheSlingshot) {
    const std::vector<Piece> pieces = hudPieces();
    ASSERT_GE(pieces.size(), 8u);
    const eng::Rect screen(0, 0, 480, 800);
    for (const Piece& piece : pieces) EXPECT_TRUE(contains(screen, piece.box)) << piece.name << " runs off the screen";
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(overlap(pieces[i].box, pieces[j].box)) << pieces[i].name << " covers " << pieces[j].name;

    const SpringBase* spring = m_scene->getWorldLayer()->getSpringBase();
    ASSERT_NE(spring, nullptr);
    // The handle: the middle of the slingshot's picture, from its foot to the pouch.
    const eng::Rect frame = screenBox(*spring->getBaseSprite());
    const eng::Rect handle(frame.midX() - frame.size.width / 8, 0, frame.size.width / 4, frame.midY());
    for (const Piece& piece : pieces) EXPECT_FALSE(overlap(piece.box, handle)) << piece.name << " sits on the slingshot";

    const std::vector<Piece> stones = waitingStones();
    EXPECT_FALSE(stones.empty());
    for (const Piece& stone : stones) {
        EXPECT_TRUE(contains(screen, stone.box)) << stone.name << " runs off the screen";
        EXPECT_FALSE(overlap(stone.box, handle)) << stone.name << " sits on the slingshot";
        for (const Piece& piece : pieces) EXPECT_FALSE(overlap(piece.box, stone.box)) << piece.name << " covers " << stone.name;
    }
}

TEST_P(HudLayoutTest, TheComingWaveFacesAndTextsStayApartOnTheirPictures) {
    const WavePreview* preview = m_scene->getWavePreview();
    if (GetParam().level == 0) {
        EXPECT_EQ(preview, nullptr) << "a gold run has no waves to show";
        EXPECT_EQ(m_scene->getWavePlate(), nullptr) << "a gold run has no waves to show";
        return;
    }
    ASSERT_NE(preview, nullptr);
    // The button's own pictures are its children too: only the strip's are faces.
    const struct {
        const eng::Node* picture;
        bool hasFaces;
    } pictures[] = {{preview->getPlate(), true}, {preview->getCallButton(), false}};
    for (const auto& [picture, hasFaces] : pictures) {
        std::vector<Piece> parts;
        for (const eng::Node* child : picture->getChildren()) {
            if (const auto* label = dynamic_cast<const eng::Label*>(child)) {
                if (!label->getString().empty()) addShown(parts, "\"" + label->getString() + "\"", child);
            } else if (hasFaces) {
                addShown(parts, "a face", child);
            }
        }
        const eng::Rect outer = screenBox(*picture);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(contains(outer, parts[i].box)) << parts[i].name << " leaves its picture";
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i].box, parts[j].box)) << parts[i].name << " covers " << parts[j].name;
        }
    }
}

// The stars mark where the enemies come in; a player must see them light up as a wave starts.
using StarMarkerLayoutTest = HudLayoutTest;

TEST_P(StarMarkerLayoutTest, NoButtonOrPlateCoversAStarMarker) {
    const eng::Array* stars = m_scene->getWorldLayer()->getStarArray();
    ASSERT_NE(stars, nullptr);
    ASSERT_GT(stars->count(), 0u);
    const std::vector<Piece> pieces = hudPieces();
    for (std::size_t i = 0; i < stars->count(); ++i) {
        const eng::Sprite* star = stars->objectAtIndexAs<StarNode>(i)->getSprite();
        ASSERT_NE(star, nullptr);
        const eng::Rect box = screenBox(*star);
        for (const Piece& piece : pieces)
            EXPECT_FALSE(overlap(piece.box, box)) << piece.name << " covers the star marker at " << box.midX() << ","
                                                  << box.midY();
    }
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const std::string level = info.param.level == 0 ? "Gold" : "Level" + std::to_string(info.param.level);
    return level + (info.param.language == GameLanguage::English ? "English" : "Chinese");
}

INSTANTIATE_TEST_SUITE_P(Levels, HudLayoutTest,
                         testing::Values(Case{1, GameLanguage::Chinese}, Case{8, GameLanguage::English},
                                         Case{16, GameLanguage::English}, Case{16, GameLanguage::Chinese},
                                         Case{0, GameLanguage::English}),
                         caseName);

std::vector<Case> everyChapterLevel() {
    std::vector<Case> levels;
    for (int level = 1; level <= 16; ++level) levels.push_back({level, GameLanguage::Chinese});
    return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StarMarkerLayoutTest, testing::ValuesIn(everyChapterLevel()), caseName);

}  // namespace
}  // namespace vorn::test
