#pragma once
#include "Classes/hud/CardIntro.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ColorLayer.h"

namespace eng {
class Sprite;
class SpriteBatchNode;
}  // namespace eng

/// The lessons' presentation of something new (a stone, an item), over a dark blue veil on the
/// level scene: a rainbow comes in, each card of the record comes to the middle in turn with
/// "unlocked" dropping above it and rays turning behind it; a touch on the card sends it away
/// and brings the next, and after the last the rainbow leaves, the level resumes (or, after a
/// win, shows its win popup) and the layer removes itself. Touches at priority -15, swallowed.
class CardIntroLayer final : public eng::ColorLayer {
public:
    /// What the card shown is about: 0 the dapang stone, 1 the tuhao stone.
    enum ExValueTag { kDapangStone = 0, kTuhaoStone = 1 };

    /// A layer presenting the non-empty pictures of `intro` (autoreleased), or null.
    static CardIntroLayer* createCardIntroLayer(const CardIntro& intro);
    bool init(const CardIntro& intro);
    using eng::ColorLayer::init;

    ExValueTag getValueTag() const { return m_valueTag; }
    void setValueTag(ExValueTag tag) { m_valueTag = tag; }
    /// Whether the card in the middle takes a touch now.
    bool canTouch() const { return m_canTouch; }
    /// The card in the middle (or coming), null once every card has gone.
    eng::Sprite* getCurrentCard() const;

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch) override;

    static constexpr int kTouchPriority = -15;
    static constexpr int kCardZ = 5;

protected:
    CardIntroLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void bringCard();
    void cardArrived();
    void addLight();
    void sendCardAway();
    void rainbowLeaves();
    void finish();

    CardIntro m_intro;
    bool m_canTouch = false;
    ExValueTag m_valueTag = kDapangStone;
    eng::Sprite* m_rainbow = nullptr;
    eng::RefPtr<eng::Array> m_cards;
    eng::RefPtr<eng::Array> m_texts;
    int m_current = 0;
    eng::SpriteBatchNode* m_light = nullptr;
};
