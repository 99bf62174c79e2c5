#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/events/TouchDelegate.h"

namespace eng {
class Sprite;
class TMXTiledMap;
}  // namespace eng

/// A box of diamonds lying on the map between two glows: a tap within eight seconds banks them
/// (the diamond effect and the level's count of diamonds picked up), after that it is gone
/// unbanked. Map points. The gold form is never placed by the game; a tap on it only stops its
/// expiry.
class Gear4Award : public eng::Node, public eng::TouchDelegate {
public:
    static constexpr int kDiamond = 0;
    static constexpr int kGold = 1;
    static constexpr int kAwardZ = 99;
    static constexpr int kTouchPriority = -129;
    static constexpr float kLifeSeconds = 8;

    /// An award of `type` and `amount` at `position` on `map`, which it joins at z 99. `image` is a
    /// sprite frame for diamonds and an image file for gold. Null without a map.
    static Gear4Award* createAndAddInMap(int type, int amount, eng::TMXTiledMap* map, const std::string& image,
                                         eng::Point position);
    bool init(int type, int amount, eng::TMXTiledMap* map, const std::string& image, eng::Point position);
    using eng::Node::init;

    /// Expiry: the award leaves the map, nothing banked.
    void killNode();
    /// Collection of diamonds: the effect, the level's count, and the award leaves the map.
    void killNode2();

    int getAwardType() const { return m_awardType; }
    int getAmount() const { return m_amount; }
    bool isCollectable() const { return m_isCollectable; }
    /// Where the award's pay-out flies on the screen (the HUD's box of its kind).
    eng::Point getTargetPoint() const { return m_targetPoint; }
    /// The area a tap must land in, in map points: twice the picture's size, reaching from one
    /// picture's size left of and below the award's box.
    eng::Rect getTouchRect() const { return m_touchRect; }

    void onEnter() override;
    void onExit() override;
    /// A tap inside the touch area while collectable takes the award; never swallowed.
    bool onTouchBegan(eng::Touch* touch) override;

private:
    Gear4Award() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    void addGlow(const char* frame);
    void leaveMap();

    int m_awardType = kDiamond;
    int m_amount = 0;
    eng::TMXTiledMap* m_tiledMap = nullptr;
    eng::Point m_position;
    eng::Point m_targetPoint;
    eng::Sprite* m_sprite = nullptr;  // the award's child
    eng::Rect m_touchRect;
    bool m_isCollectable = false;
};
