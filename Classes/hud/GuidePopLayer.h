#pragma once
#include "engine/core/Layer.h"

/// The booster explanation popup, opened once per booster before its first use: a picture and a
/// line of text for double gold (id 0) or the gold-mode run (id 1); its OK button closes it and
/// starts that booster on the running level. Built from "ui/UI_NEW_JiaoXue_1.json", 480×800.
class GuidePopLayer : public eng::Layer {
public:
    /// Which booster the next popup explains.
    static int guideId;
    static constexpr int kDoubleGold = 0;
    static constexpr int kGoldMode = 1;
    static constexpr int kOkTag = 1;

    static GuidePopLayer* create() { return eng::createAutoreleased<GuidePopLayer>(); }
    bool init() override;

protected:
    GuidePopLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void startBooster();
};
