#pragma once
#include <string>

#include "Classes/shell/RewardEffects.h"

namespace eng {
class Node;
}

/// The gold and diamond reward effect of the level: the amount rises from the spot, coins jump
/// to the wallet, a plus note shows by the wallet, and the wallet message goes out at once. One
/// shared instance, installed in the game director (`install`).
class Effects : public RewardEffects {
public:
    static Effects* create();
    /// Puts a level effect into the game director unless it already holds one.
    static void install();

    /// Doubles a positive amount in double-gold mode (`GameWorldScene::m_isdoubleGold`), shows
    /// it and posts it. A kind other than 1 or 2 has no coin picture: no coins fly for it.
    void showGoldEffectByFont(eng::Node* parent, eng::Point point, int amount, int kind) override;

    /// At most five coins: one per 41 paid, at least one.
    static int coinCount(int paid);
    /// The rising text: the amount before doubling, or ":" and the loss (the font draws ":" as
    /// a minus sign).
    static std::string amountText(int amount, int paid);

    static constexpr int kTextZ = 22222222;
    static constexpr int kCoinZ = 22222223;

private:
    Effects() = default;

    void showRisingAmount(eng::Node* parent, eng::Point point, const std::string& text) const;
    void showWalletNote(eng::Node* screen, const std::string& text) const;
    void flyCoins(eng::Node* screen, eng::Point from) const;
};
