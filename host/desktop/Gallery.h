#pragma once
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {
class Node;
}

/// The asset gallery (`vorn --gallery`): every frame of every sprite sheet with its name, every
/// animation of every pack playing, every standalone image and every particle system of the asset
/// tree, twenty to a page, then every screen layout and tile map on a page of its own, and last
/// each level map with its roads, doors, markers and props drawn over it, then the level objects
/// standing on the first level map, so that anyone can look at the art. A click or the right
/// arrow turns to the next page, the left arrow to the previous one; the back key (Escape) asks
/// whether to leave. Headless runs stay on the page they start at (`--gallery-page K`); the page
/// list is printed at start.
class Gallery : public eng::Scene {
public:
    /// Loads the game's animation packs, then every other sheet and pack of the asset tree, and
    /// shows page `firstPage` (from 1).
    static Gallery* create(int firstPage);
    /// How many pages the gallery of the current asset tree has (loading what it shows).
    static int countPages();
    using eng::Scene::init;
    bool init(int firstPage);

    /// Shows the page `index` (from 0), wrapping around at both ends.
    void showPage(int index);
    int getPageCount() const { return static_cast<int>(m_pages.size()); }
    /// The page shown, from 1.
    int getShownPage() const { return m_current + 1; }

    struct Page {
        enum class Kind { Frames, Animations, Images, Particles, Screen, LevelMap, LevelObjects };
        Kind kind = Kind::Frames;
        std::string title;               // what the page shows: the sheet, the pack, ...
        std::vector<std::string> names;  // frame, animation, image, particle-list or screen names
    };

private:
    void showScreen(const std::string& name);

    std::vector<Page> m_pages;
    int m_current = 0;
    eng::Node* m_content = nullptr;  // the current page's nodes, child of the scene
};
