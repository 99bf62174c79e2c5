#include "Classes/bot/ScreenTaps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Classes/bot/TreeIndex.h"
#include "Classes/hud/CardIntroLayer.h"
#include "Classes/hud/EnemyCard.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/hud/Reward4Card.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/menus/UIMapSeclet.h"
#include "Classes/menus/UIMyLayer.h"
#include "engine/core/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kScreenWidth = 480;
constexpr float kScreenHeight = 800;
// A level mark this close to the top or bottom edge is dragged further in before it is tapped.
constexpr float kMarkMargin = 60;
constexpr float kLongestDrag = 300;
// Drags go down the right edge, clear of the road and its marks.
constexpr float kDragX = 465;

bool onScreen(eng::Point point) { return point.x > 0 && point.x < kScreenWidth && point.y > 0 && point.y < kScreenHeight; }

// The map shows the flag on the level after the ones passed; its mark is tapped once the map has
// finished loading, after a drag that brings it onto the screen when it lies beyond an edge.
std::optional<ScreenTaps::Touch> nextLevelMark(eng::Scene* running) {
    const GameUIManager* menus = ScreenTaps::findIn<GameUIManager>(running);
    const UIMapSeclet* map = ScreenTaps::findIn<UIMapSeclet>(running);
    if (!menus || !map || !ScreenTaps::isDrawn(*map) || menus->getChildByTag(GameUIManager::kLoadLayerTag))
        return std::nullopt;
    const eng::Point mark = map->levelMarkOnScreen(map->getPassed() + 1);
    if (mark.y > kMarkMargin && mark.y < kScreenHeight - kMarkMargin) return ScreenTaps::Touch{mark};
    const float dragUp = std::clamp(kScreenHeight / 2 - mark.y, -kLongestDrag, kLongestDrag);
    return ScreenTaps::Touch{eng::Point(kDragX, kScreenHeight / 2 - dragUp / 2), dragUp};
}

// The lessons by their kind: the slingshot's pull and held pull, and the birds to watch.
constexpr int kPullLesson = 0;
constexpr int kHeldPullLesson = 1;
constexpr int kBirdLesson = 4;
constexpr int kInkLesson = 5;
// A stroke up from the blot's middle: its first move already lies on the blot and wipes it.
constexpr float kWipeStroke = 40;

const GuideLayer* drawnLesson(eng::Node* root) {
    const GuideLayer* lesson = ScreenTaps::findIn<GuideLayer>(root);
    return lesson && ScreenTaps::isDrawn(*lesson) ? lesson : nullptr;
}

}  // namespace

std::optional<ScreenTaps::Touch> ScreenTaps::lessonTouch(eng::Node* root) {
    const GuideLayer* lesson = drawnLesson(root);
    if (!lesson) return std::nullopt;
    const GuideInfo info = lesson->getGuideInfo();
    if (info.type == kPullLesson || info.type == kHeldPullLesson || info.type == kBirdLesson) return std::nullopt;
    // The overlay lies on what it teaches (the chapter map's scrolls with the map); a spot off
    // the screen is brought on by the map's own drag first.
    const eng::Point spot = lesson->convertToWorldSpace(info.centre);
    if (!onScreen(spot)) return std::nullopt;
    return info.type == kInkLesson ? wipeAcross(spot) : Touch{spot};
}

ScreenTaps::Touch ScreenTaps::wipeAcross(eng::Point centre) { return Touch{centre, kWipeStroke}; }

bool ScreenTaps::showsLesson(eng::Node* root) { return drawnLesson(root) != nullptr; }

bool ScreenTaps::lessonAsksForAHeldPull(eng::Node* root) {
    const GuideLayer* lesson = drawnLesson(root);
    return lesson && lesson->getGuideInfo().type == kHeldPullLesson;
}

bool ScreenTaps::isDrawn(const eng::Node& node) {
    for (const eng::Node* at = &node; at; at = at->getParent())
        if (!at->isVisible()) return false;
    return true;
}

int ScreenTaps::numberOn(const std::string& text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

std::optional<eng::Point> ScreenTaps::shownWidget(eng::Node* root, const std::string& name) {
    const eng::Widget* widget = root ? eng::findWidget(root, name) : nullptr;
    if (!widget || !isDrawn(*widget)) return std::nullopt;
    const eng::Size size = widget->getContentSize();
    return widget->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
}

std::optional<eng::Point> ScreenTaps::cardToTake(eng::Node* level) {
    // A new stone or item is presented on a card of its own: a tap sends it away.
    if (const CardIntroLayer* intro = ScreenTaps::findIn<CardIntroLayer>(level); intro && isDrawn(*intro)) {
        const eng::Sprite* card = intro->getCurrentCard();
        if (!card || !card->getParent()) return std::nullopt;
        const eng::Rect box = card->getBoundingBox();
        const eng::Point centre = card->getParent()->convertToWorldSpace(eng::Point(box.midX(), box.midY()));
        return onScreen(centre) ? std::optional(centre) : std::nullopt;  // still flying in
    }
    std::optional<eng::Point> faceDown;
    float fromMiddle = kScreenWidth;
    for (const Reward4Card* card : TreeIndex::shared().childrenOf<Reward4Card>(*level)) {
        if (!isDrawn(*card)) continue;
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

std::optional<eng::Point> ScreenTaps::enemyCardClose(eng::Scene* running) {
    EnemyCard* card = findIn<EnemyCard>(running);
    const eng::MenuItem* button = card && isDrawn(*card) ? findIn<eng::MenuItem>(card) : nullptr;
    if (!button) return std::nullopt;
    const eng::Size size = button->getContentSize();
    return button->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
}

bool ScreenTaps::showsResult(eng::Scene* running) {
    if (!running) return false;
    for (const char* button : {kNextLevelButton, kRetryButton, kCollectButton})
        if (shownWidget(running, button)) return true;
    return false;
}

bool ScreenTaps::showsMissions(eng::Scene* running) { return running && shownWidget(running, kMissionStartButton); }

bool ScreenTaps::showsExplanation(eng::Scene* running) { return running && shownWidget(running, kExplanationOkButton); }

std::optional<ScreenTaps::Touch> ScreenTaps::towardsNextLevel(eng::Scene* running) {
    if (!running) return std::nullopt;
    if (const std::optional<Touch> lesson = lessonTouch(running)) return lesson;
    auto tapOn = [](std::optional<eng::Point> at) { return at ? std::optional<Touch>(Touch{*at}) : std::nullopt; };
    for (const char* button : {kNextLevelButton, kRetryButton, kCollectButton, kMissionStartButton, kExplanationOkButton})
        if (auto tap = shownWidget(running, button)) return Touch{*tap};
    if (auto* roles = ScreenTaps::findIn<SelectRoleLayer>(running)) return tapOn(shownWidget(roles, "Button_kaishi"));
    if (auto* menu = ScreenTaps::findIn<UIMyLayer>(running)) return tapOn(shownWidget(menu, "Button_start"));
    return nextLevelMark(running);
}
