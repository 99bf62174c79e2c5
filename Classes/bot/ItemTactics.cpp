#include "Classes/bot/ItemTactics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Classes/bot/ScreenTaps.h"
#include "Classes/hud/GameWorldScene.h"
#include "engine/base/KnownCast.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

using Tool = ItemTactics::Tool;

// The shake prompt takes a tilt once it has faded in.
constexpr std::uint8_t kPromptShown = 255;

int tagOf(Tool tool) {
    switch (tool) {
        case Tool::Heart: return GameWorldScene::kHeartTag;
        case Tool::Ice: return GameWorldScene::kIceTag;
        case Tool::Shake: return GameWorldScene::kShakeTag;
        case Tool::Mystery: return GameWorldScene::kRandomTag;
    }
    return 0;
}

// The tool's button as it shows: drawn, and not greyed.
const eng::MenuItem* shownButton(const GameWorldScene& level, Tool tool) {
    const eng::Menu* menu = level.getHudMenu();
    const auto* button = menu ? eng::knownCast<const eng::MenuItem>(menu->getChildByTag(tagOf(tool))) : nullptr;
    return button && ScreenTaps::isDrawn(*button) && button->isEnabled() ? button : nullptr;
}

int countOn(const GameWorldScene& level, Tool tool) {
    const eng::LabelAtlas* label = level.toolLabel(tagOf(tool));
    return label && ScreenTaps::isDrawn(*label) ? ScreenTaps::numberOn(label->getString()) : -1;
}

}  // namespace

std::optional<Tool> ItemTactics::choose(const Situation& situation) {
    const auto ready = [&](Tool tool) {
        return std::find(situation.ready.begin(), situation.ready.end(), tool) != situation.ready.end();
    };
    if (situation.rolled) return ready(Tool::Mystery) ? std::optional(Tool::Mystery) : std::nullopt;
    if (situation.life < 0) return std::nullopt;
    const bool low = situation.life <= kLowLife;
    // A crowd far up the field is still shot down one by one; one that reaches the Vorn is not.
    const bool crowded = situation.enemiesOnField >= kCrowd && situation.enemiesNear >= kCrowdNear;
    const bool pressed = situation.enemiesNear >= kManyNear;
    if (low && ready(Tool::Heart)) return Tool::Heart;
    if (crowded && ready(Tool::Shake)) return Tool::Shake;
    if (pressed && ready(Tool::Ice)) return Tool::Ice;
    // What "?" rolls (heart, ice or shake) helps whichever way the level goes badly.
    if ((low || crowded || pressed) && ready(Tool::Mystery)) return Tool::Mystery;
    return std::nullopt;
}

ItemTactics::Situation ItemTactics::look(const GameWorldScene& level, const FieldSight& sight) const {
    Situation situation;
    situation.life = sight.vornLife;
    situation.enemiesOnField = static_cast<int>(sight.enemies.size());
    for (const FieldSight::Enemy& enemy : sight.enemies)
        if (std::hypot(enemy.at.x - sight.vorn.x, enemy.at.y - sight.vorn.y) <= kNear) ++situation.enemiesNear;
    situation.rolled = m_rolled;
    constexpr Tool kTools[] = {Tool::Heart, Tool::Ice, Tool::Shake, Tool::Mystery};
    situation.ready.reserve(std::size(kTools));
    for (const Tool tool : kTools) {
        // A roll waiting is used whatever the count says; otherwise a tool with none left does nothing.
        const bool waitingRoll = tool == Tool::Mystery && m_rolled;
        if (shownButton(level, tool) && (waitingRoll || countOn(level, tool) > 0)) situation.ready.push_back(tool);
    }
    return situation;
}

std::optional<eng::Point> ItemTactics::play(int frame, const GameWorldScene& level, const FieldSight& sight,
                                            std::vector<InputEvent>& out) {
    tiltWhileShakePromptShows(frame, level, out);
    m_chosen.reset();
    if (frame < m_nextFrame || m_tilting) return std::nullopt;
    m_chosen = choose(look(level, sight));
    const eng::MenuItem* button = m_chosen ? shownButton(level, *m_chosen) : nullptr;
    if (!button) return std::nullopt;
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

void ItemTactics::tapped(int frame) {
    if (m_chosen == Tool::Mystery) m_rolled = !m_rolled;
    // The second tap of "?" follows its roll as soon as the button answers again.
    m_nextFrame = frame + (m_rolled ? 0 : kPauseFrames);
}

// The prompt asks for a shake of the phone: a firm tilt, held until the prompt goes, then level.
void ItemTactics::tiltWhileShakePromptShows(int frame, const GameWorldScene& level, std::vector<InputEvent>& out) {
    const eng::Node* prompt = level.getChildByTag(GameWorldScene::kShakePromptTag);
    const bool asks = prompt && ScreenTaps::isDrawn(*prompt) && prompt->getDisplayedOpacity() >= kPromptShown;
    if (asks && !m_tilting) out.push_back(InputEvent{frame, InputEvent::Kind::Tilt, kFirmTilt, 0});
    if (!prompt && m_tilting) out.push_back(InputEvent{frame, InputEvent::Kind::Tilt, 0, 0});
    if (asks) m_tilting = true;
    if (!prompt) m_tilting = false;
}
