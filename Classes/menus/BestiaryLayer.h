#pragma once
#include <vector>

#include "engine/core/Layer.h"

class EnemyCard;

/// The bestiary of the chapter map: every enemy kind of the chapter (the twelve looks and the
/// four bosses) as a face on a board; a tap on one lays its card over the board, and the back
/// button takes the bestiary away. Covers the 480×800 design and swallows the touches beneath.
class BestiaryLayer : public eng::Layer {
public:
    static BestiaryLayer* create() { return eng::createAutoreleased<BestiaryLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch* touch) override;

    /// The enemy ids in the order their faces show.
    static const std::vector<int>& kinds();
    /// Lays the card of `enemyId` over the board (the tap on its face).
    void showCard(int enemyId);
    /// The card shown now, or null.
    EnemyCard* getCard() const { return m_card; }
    void close();

    static constexpr int kTouchPriority = -180;

protected:
    BestiaryLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addFaces(eng::Node* board);
    void addBackButton(eng::Node* board);

    EnemyCard* m_card = nullptr;
};
