#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"

/// One enemy kind on a card: its picture, name and, from the enemy table, its life, its speed,
/// what makes it hard to beat and the stone that beats it, with a button to put the card away.
/// It covers the 480×800 design and swallows every touch but its button's. In a level it is
/// pushed over the frozen field; the bestiary lays it over its list.
class EnemyCard : public eng::Layer {
public:
    using Closed = std::function<void(EnemyCard*)>;
    /// The card of enemy `enemyId` (autoreleased); `closed` runs when its button is tapped.
    static EnemyCard* create(int enemyId, Closed closed);

    int getEnemyId() const { return m_enemyId; }
    /// The lines the card reads, top to bottom: name, life, speed, resists, beaten by.
    const std::vector<std::string>& getLines() const { return m_lines; }
    /// What the button does.
    void close();

    bool onTouchBegan(eng::Touch* touch) override;

    static constexpr int kTouchPriority = -200;

protected:
    EnemyCard() = default;

private:
    bool initWithEnemy(int enemyId, Closed closed);
    void addPicture(eng::Node* frame);
    void addLines(eng::Node* frame);
    void addCloseButton(eng::Node* frame);

    int m_enemyId = 0;
    Closed m_closed;
    std::vector<std::string> m_lines;
};
