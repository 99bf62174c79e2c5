#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"

class GameWorldLayer;

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
}  // namespace eng

/// The coming wave under the wave plate: a strip with the faces of its enemy kinds and their
/// count, a mark bobbing at the start of each road it walks, and the "call now" button that sets
/// it off at once for a little gold. Hidden (the button too) when no wave is coming. Design points; the road
/// marks are children of the world's map, in map points.
class WavePreview : public eng::Node {
public:
    /// A preview of `world`'s waves (not owned; it outlives the preview), autoreleased. The
    /// call-now button goes into `menu` (the HUD's, so that it rests whenever the HUD does); its
    /// position is in the design points of the menu's parent, where the preview stands at the origin.
    static WavePreview* create(GameWorldLayer* world, eng::Menu* menu);
    /// Lays out its texts once and drops them, so that the fonts and glyphs they need are ready
    /// before the first preview is made (a loading frame's work).
    static void layOutTextsAhead();

    /// Shows the wave the world brings next, or hides everything when none is coming.
    void refresh();
    /// The button's tap: the coming wave starts now (not during a lesson). False when nothing
    /// was called.
    bool callNow();

    /// The enemy ids whose faces show, in wave order, each kind once.
    const std::vector<int>& getShownEnemies() const { return m_shownEnemies; }
    /// The roads whose starts are marked.
    const std::vector<int>& getMarkedRoads() const { return m_markedRoads; }
    eng::MenuItemSprite* getCallButton() const { return m_callButton; }
    /// The strip the faces and the count stand on.
    eng::Sprite* getPlate() const { return m_plate; }

    static constexpr int kMostFaces = 5;
    static constexpr float kFaceHeight = 28;

protected:
    WavePreview(GameWorldLayer* world, eng::Menu* menu) : m_world(world), m_menu(menu) {}

private:
    bool init() override;
    void addTitle();
    void addCallButton();
    void clearFaces();
    void clearRoadMarks();
    void showFaces(const std::vector<int>& enemies, int count);
    void markRoad(int road);

    GameWorldLayer* m_world;
    eng::Menu* m_menu;
    eng::Sprite* m_plate = nullptr;
    eng::Label* m_countLabel = nullptr;
    eng::MenuItemSprite* m_callButton = nullptr;
    std::vector<eng::Sprite*> m_faces;       // children of the plate
    std::vector<eng::RefPtr<eng::Sprite>> m_roadMarks;  // children of the world's map
    std::vector<int> m_shownEnemies;
    std::vector<int> m_markedRoads;
};
