#pragma once
#include "engine/core/Layer.h"

/// "Back to the menu?" over the pause popup, from "ui/UI_fanhuizhucaidan_1.json": yes leaves
/// the level for the menus (through `GameWorldScene::g_replaceWhichScene` and a pop of the pause
/// scene), no closes the question. Only the first answer counts.
class BackSelect : public eng::Layer {
public:
    static BackSelect* create() { return eng::createAutoreleased<BackSelect>(); }
    bool init() override;

    static constexpr int kYesTag = 105;
    static constexpr int kNoTag = 106;
    /// Ahead of the pause popup's buttons underneath.
    static constexpr int kTouchPriority = -1;

protected:
    BackSelect() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    bool m_answered = false;
};
