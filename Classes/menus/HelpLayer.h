#pragma once
#include "engine/core/Layer.h"

/// The help popup of the main menu, pushed over a picture of the menu: the help page of
/// "UI_help_1/UI_help_1.json" and its OK button, which closes the popup on its first release.
/// 480×800 at the origin.
class HelpLayer : public eng::Layer {
public:
    static HelpLayer* create() { return eng::createAutoreleased<HelpLayer>(); }
    bool init() override;

    /// True until the OK button's first release.
    bool canClose() const { return m_canClose; }

    static constexpr int kOkTag = 105;
    static constexpr int kOkZ = 100;

protected:
    HelpLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void close();

    bool m_canClose = true;
};
