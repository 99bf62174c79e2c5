#pragma once
#include "Classes/objects/GearEnity.h"

namespace eng {
class Array;
}

/// An electrified fence on the map: every 0.1 s it stops each live enemy whose sprite meets the
/// 20 x 20 square at its centre (enemies must be `WireStoppable`; others walk through), and the
/// stopped enemies strike it. Each strike takes 34 of its life; below 0 it breaks: the sprite
/// goes, the checks stop, and the enemies walk on at their next strike. No body: stones pass.
class Gear4ElectrifiedWire : public GearEnity {
public:
    /// Sprites of walls and wires carry this tag.
    static constexpr int kSpriteTag = 88898;
    static constexpr int kSpriteZ = 10;
    static constexpr int kStrikeDamage = 34;
    /// The tag of the red flash of a strike.
    static constexpr int kFlashTag = 2020;

    /// A wire of the record's image at its position (map points), its life the record's life
    /// points; it watches `enemies` (not owned: the world's live-enemy array, refilled by each
    /// wave). Null when the record's animation is not in the animation cache.
    static Gear4ElectrifiedWire* createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, eng::Array* enemies);

    /// One strike of a held enemy; nothing once broken.
    void hurt();
    bool isWireDead() const { return m_isWireDead; }
    /// Removes the sprite and stops the checks.
    void to_destory();
    void kill() {}
    /// One check for enemies walking in; the wire runs it every 0.1 s from its creation.
    void start_logic(float dt);
    int getLife() const { return m_maxLife; }

    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, eng::Array* enemies);

private:
    Gear4ElectrifiedWire() = default;
    template <class T, class... Args>
    friend T* createGearEnity(Args&&... args);

    using GearEnity::initWithTiledMap;
    eng::Rect holdSquare() const;
    void flashRed();
    void playAnimation();

    bool m_isWireDead = false;
    eng::Array* m_enemies = nullptr;  // the world layer's, which outlives the map's entities
};
