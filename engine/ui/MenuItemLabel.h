#pragma once
#include "engine/ui/MenuItem.h"

namespace eng {

/// A menu item drawn by a text node (a Label or a LabelAtlas): it grows by a fifth while
/// selected and turns grey while disabled. The item takes the label's size; the label becomes
/// its child.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedScale = 1.2f;

    static MenuItemLabel* create(Node* label, Callback callback = nullptr);
    bool init(Node* label, Callback callback);

    Node* getLabel() const { return m_label; }
    void setDisabledColor(Color3B color);
    Color3B getDisabledColor() const { return m_disabledColor; }

protected:
    void onLookChanged() override;

private:
    Node* m_label = nullptr;  // child
    Color3B m_enabledColor;
    Color3B m_disabledColor{126, 126, 126};
    float m_unselectedScale = 1;
    bool m_grown = false;
};

}  // namespace eng
