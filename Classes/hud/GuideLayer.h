#pragma once
#include "Classes/hud/GuideInfo.h"
#include "engine/core/Layer.h"

class GameWorldLayer;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

/// The lesson overlay: the screen darkened but for a circle around the thing to touch, a
/// pointing hand and the lesson's caption. It only draws and never takes a touch; what the
/// player may touch meanwhile is switched by the lesson messages ("notouch", "cantouch",
/// "ItemEnableOK", "guid3"). In a level it is the scene's child at `kZ` with `kTag`.
class GuideLayer final : public eng::Layer {
public:
    /// An overlay that starts drawing at once (`showEvent`); null when the layer cannot be made.
    static GuideLayer* createLayer(const GuideInfo& info);

    virtual bool initWithTag(const GuideInfo& info);
    virtual GuideInfo getGuideInfo() const { return m_info; }
    virtual void setGuideInfo(const GuideInfo& info) { m_info = info; }

    /// The circle shrinks onto the lesson's spot, the hand and the caption appear; then the
    /// lesson type's follow-up runs.
    void showEvent();
    /// Follow-ups: the slingshot takes touches again ("cantouch"), the stone slots do
    /// ("ItemEnableOK"), the shake button may be tapped ("guid3").
    void canPull();
    void canClick();
    void canClickTools();
    /// Everything is touchable again and every halted enemy walks on.
    void canAll();
    /// Hides the overlay; `deleteGuidTag` gives the pause button back and removes it.
    void setGuidTagVF();
    void deleteGuidTag();
    /// One tap ring under the hand's lowest point.
    void showHandEffecs();

    eng::Sprite* getHand() const { return m_hand; }

    // Lesson halts: every live enemy stops and every fireball in flight hangs where it is;
    // released at once, or the enemies one after another 2 s apart (the fireballs at once).
    static void haltEnemies(GameWorldLayer* world);
    static void releaseEnemies(GameWorldLayer* world);
    static void releaseEnemiesOneByOne(GameWorldLayer* world);

    static constexpr int kTag = 564545;
    static constexpr int kZ = 999999999;
    static constexpr float kBirdLessonSeconds = 4.0f;
    static constexpr float kShrinkSeconds = 0.25f;

protected:
    GuideLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Node* makeShade();
    void addHand();
    void addCaption();
    void runFollowUp();
    void endBirdLesson();

    GuideInfo m_info;
    eng::Sprite* m_hand = nullptr;
    eng::Point m_handLowest;
};
