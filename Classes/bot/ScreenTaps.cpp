#include "Classes/bot/ScreenTaps.h"

#include <cmath>

#include "Classes/hud/Reward4Card.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/menus/UIMapSeclet.h"
#include "Classes/menus/UIMyLayer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kScreenWidth = 480;
constexpr float kScreenHeight = 800;

template <class T>
T* findIn(eng::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (eng::Node* child : node->getChildren())
        if (T* found = findIn<T>(child)) return found;
    return nullptr;
}

bool onScreen(eng::Point point) { return point.x > 0 && point.x < kScreenWidth && point.y > 0 && point.y < kScreenHeight; }

// The map shows the flag on the level after the ones passed; it is tapped once the map has
// finished loading and the mark is on the screen.
std::optional<eng::Point> nextLevelMark(eng::Scene* running) {
    const GameUIManager* menus = findIn<GameUIManager>(running);
    const UIMapSeclet* map = findIn<UIMapSeclet>(running);
    if (!menus || !map || !ScreenTaps::isDrawn(*map) || menus->getChildByTag(GameUIManager::kLoadLayerTag)) return std::nullopt;
    const eng::Point mark = map->levelMarkOnScreen(map->getPassed() + 1);
    if (!onScreen(mark)) return std::nullopt;
    return mark;
}

}  // namespace

bool ScreenTaps::isDrawn(const eng::Node& node) {
    for (const eng::Node* at = &node; at; at = at->getParent())
        if (!at->isVisible()) return false;
    return true;
}

std::optional<eng::Point> ScreenTaps::shownWidget(eng::Node* root, const std::string& name) {
    const eng::Widget* widget = root ? eng::findWidget(root, name) : nullptr;
    if (!widget || !isDrawn(*widget)) return std::nullopt;
    const eng::Size size = widget->getContentSize();
    return widget->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
}

std::optional<eng::Point> ScreenTaps::cardToTake(eng::Node* level) {
    std::optional<eng::Point> faceDown;
    float fromMiddle = kScreenWidth;
    for (eng::Node* child : level->getChildren()) {
        const auto* card = dynamic_cast<Reward4Card*>(child);
        if (!card || !isDrawn(*card)) continue;
        const eng::Rect box = card->getBoundingBox();
        const eng::Point centre = level->convertToWorldSpace(eng::Point(box.midX(), box.midY()));
        if (card->isFaceUp()) return centre;
        if (std::abs(centre.x - kScreenWidth / 2) < fromMiddle) {
            fromMiddle = std::abs(centre.x - kScreenWidth / 2);
            faceDown = centre;
        }
    }
    return faceDown;
}

bool ScreenTaps::showsResult(eng::Scene* running) {
    if (!running) return false;
    for (const char* button : {kNextLevelButton, kRetryButton, kCollectButton})
        if (shownWidget(running, button)) return true;
    return false;
}

std::optional<eng::Point> ScreenTaps::towardsNextLevel(eng::Scene* running) {
    if (!running) return std::nullopt;
    for (const char* button : {kNextLevelButton, kRetryButton, kCollectButton})
        if (auto tap = shownWidget(running, button)) return tap;
    if (auto* roles = findIn<SelectRoleLayer>(running)) return shownWidget(roles, "Button_kaishi");
    if (auto* menu = findIn<UIMyLayer>(running)) return shownWidget(menu, "Button_start");
    return nextLevelMark(running);
}
