#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Widget;
}

/// The result of a gold-mode run: the gold the run brought into the wallet (never below 0), and
/// a collect button that closes it once. Built from "UI_jinbijiesuan_1/UI_jinbijiesuan_1.json";
/// building it ends the run's book-keeping (`GameWorldScene::g_totelGoldModeNum` back to 0).
class UIPopGoldWin : public eng::Layer {
public:
    static UIPopGoldWin* create() { return eng::createAutoreleased<UIPopGoldWin>(); }
    bool init() override;

    /// The wallet's gold minus what it held when the run started, 0 if that is negative.
    static int goldWon();
    /// The amount shown.
    int getShownGold() const { return m_shownGold; }

    static constexpr int kCollectTag = 101;
    static constexpr int kCollectZ = 100;

protected:
    UIPopGoldWin() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    bool m_isReady = true;
    int m_shownGold = 0;
};
