#pragma once
#include "engine/ui/MenuItem.h"

namespace eng {

/// A menu item drawn by nodes (sprites, mostly): the normal one, the selected one while a finger
/// is on it and the disabled one while disabled; a missing selected or disabled node falls back
/// to the normal one. The item takes the normal node's size. The nodes become its children.
class MenuItemSprite : public MenuItem {
public:
    /// Null nodes are left out.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    /// Replaces a picture (null removes it); the item follows the normal one's size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }

protected:
    void onLookChanged() override;

private:
    void replaceImage(Node*& slot, Node* image);

    Node* m_normal = nullptr;  // children
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace eng
