#pragma once
#include "Classes/objects/GearEnity.h"
#include "engine/events/TouchDelegate.h"

class GameWorldLayer;
class InKTouchDelegate;

/// An ink blot that drops onto the field and hides it until the player wipes it away: a drop
/// falls from above the screen to the blot's place, the blot spreads, and from then on a finger
/// dragged across the blot (only the moves count) removes it and counts it in the world layer.
/// Ordinary blots are wiped only while the world layer takes touches; the lesson's blot always.
/// It has no body and no life: every damage source passes it by.
class Gear4Ink : public GearEnity, public eng::TouchDelegate {
public:
    static constexpr int kDropZ = 100000;
    static constexpr int kBlotZ = 9999999;
    /// Ahead of the world layer, so a wipe is seen before the slingshot takes the touch.
    static constexpr int kTouchPriority = -30;

    /// A blot at the record's position (map points), playing the record's animation when it
    /// spreads; the node is added to `map`. The creator then sets the guide flag and the layer
    /// and calls `start_logic`.
    static Gear4Ink* createWitTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map);

    /// The drop falls (0.2 s), then the blot spreads; it is wipeable once spread.
    void start_logic();
    /// Removes the blot and the ink from the map and counts the wipe; the lesson's blot also
    /// lets the lesson go on.
    void destoryInk();
    void kill() {}

    bool getShowingGuide() const { return m_showingGuide; }
    void setShowingGuide(bool showing) { m_showingGuide = showing; }
    InKTouchDelegate* getInKTouchDelegate() const { return m_inkTouchDelegate; }
    void setInKTouchDelegate(InKTouchDelegate* delegate) { m_inkTouchDelegate = delegate; }
    GameWorldLayer* getGameWorldLayer() const { return m_gameWorldLayer; }
    void setGameWorldLayer(GameWorldLayer* layer) { m_gameWorldLayer = layer; }
    /// Whether the blot has spread and can be wiped.
    bool isActive() const { return m_isActive; }
    /// The spread blot, or null before it has landed and after it is wiped.
    eng::Sprite* getBlotSprite() const { return m_blotSprite; }

    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) override;
    void anim_callback() override;
    void spread_callback();
    /// The ink takes no damage and never dies.
    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    bool isDead() override { return false; }
    void destory() override {}
    eng::Sprite* getBindSprite() override { return nullptr; }
    void destory_callback() override {}

    void onEnter() override;
    void onExit() override;
    /// Every touch is claimed, none swallowed, so the field below still gets it.
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;

private:
    Gear4Ink() = default;
    template <class T, class... Args>
    friend T* createGearEnity(Args&&... args);

    bool canBeWiped() const;

    bool m_showingGuide = false;
    InKTouchDelegate* m_inkTouchDelegate = nullptr;
    GameWorldLayer* m_gameWorldLayer = nullptr;
    eng::Sprite* m_blotSprite = nullptr;  // owned by the map
    bool m_isActive = false;
};
