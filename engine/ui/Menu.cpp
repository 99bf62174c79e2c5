/*
 * Follows one touch at a time over the menu's items and activates the item still selected when it
 * lifts. onTouchBegan stores the touch id, the later handlers ignore other ids, and -1 means that
 * no touch is being followed. Highlighting goes through select, which keeps m_selected and the
 * items' own state in step. The item list is gathered from the children on each call, so items
 * added later take part in layout and hit tests.
 */
#include "engine/ui/Menu.h"

#include "engine/events/Touch.h"

namespace eng {

Menu* Menu::create() { return create(std::vector<MenuItem*>()); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return create(std::vector<MenuItem*>(items)); }

Menu* Menu::create(const std::vector<MenuItem*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setPosition(Point());
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
    int z = 0;
    for (MenuItem* item : items) {
        if (item) addChild(item, z++);
    }
    return true;
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    // The touch id stays, so a running touch can select again if the menu is enabled before it
    // ends.
    if (!enabled) select(nullptr);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) found.push_back(item);
    }
    return found;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<MenuItem*> all = items();
    // Starting at -padding cancels the gap added after the last item: widths 40 and 60 with
    // padding 10 give 110, so x starts at -55 and the centres land at -35 and 25.
    float width = all.empty() ? 0 : -padding;
    for (MenuItem* item : all) width += item->getContentSize().width * item->getScaleX() + padding;
    float x = -width / 2;
    for (MenuItem* item : all) {
        const float itemWidth = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + itemWidth / 2, 0);
        x += itemWidth + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<MenuItem*> all = items();
    float height = all.empty() ? 0 : -padding;
    for (MenuItem* item : all) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : all) {
        const float itemHeight = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - itemHeight / 2);
        y -= itemHeight + padding;
    }
}

MenuItem* Menu::itemAt(Point worldPoint) const {
    const std::vector<MenuItem*> all = items();
    // Searched backwards, so where items overlap the later child wins.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        MenuItem* item = *it;
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item stop here, so it is not told again that it is selected.
    if (m_selected.get() == item) return;
    if (m_selected) m_selected->unselected();
    m_selected.reset(item);
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!m_enabled || m_touchId != -1 || !isShownOnScreen(this)) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    m_touchId = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    select(m_enabled ? itemAt(touch->getLocation()) : nullptr);
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    m_touchId = -1;
    const RefPtr<Menu> keepAlive(this);  // the call-back may remove the menu
    // This copy holds the item while select clears m_selected, so the highlight is gone before the
    // call-back runs.
    const RefPtr<MenuItem> chosen = m_selected;
    select(nullptr);
    if (chosen && m_enabled) chosen->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    m_touchId = -1;
    select(nullptr);
}

void Menu::onExit() {
    // The dispatcher forgets our touch when we leave; nothing may stay selected.
    m_touchId = -1;
    select(nullptr);
    Layer::onExit();
}

}  // namespace eng
