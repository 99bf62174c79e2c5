/*
 * Picks a stone for the coming shot and translates that into at most one slot tap. `slotToTap`
 * reads both slots with `lookAt`, infers the loaded stone from them, asks `wanted` for the best
 * one and compares the two. No state is kept, so changing from one special stone to the other
 * takes two calls with a tap carried out in between.
 */
#include "Classes/bot/SlotTactics.h"

#include <cmath>

#include "Classes/bot/ScreenTaps.h"
#include "Classes/hud/GameWorldScene.h"
#include "engine/base/KnownCast.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

using Stone = SlotTactics::Stone;

float lengthOf(eng::Point v) { return std::hypot(v.x, v.y); }

// A slot's look: whether it shows, answers and can be paid (a slot the wallet cannot pay is
// drawn grey), and whether it holds the ordinary stone, its own stone being loaded.
struct SlotSeen {
    // Null when the slot is missing or not drawn; the two flags are then false.
    const eng::MenuItemSprite* button = nullptr;
    bool holdsOrdinary = false;
    bool usable = false;
};

SlotSeen lookAt(const GameWorldScene& level, int tag) {
    SlotSeen slot;
    const eng::Menu* menu = level.getHudMenu();
    slot.button = menu ? eng::knownCast<const eng::MenuItemSprite>(menu->getChildByTag(tag)) : nullptr;
    if (!slot.button || !ScreenTaps::isDrawn(*slot.button)) {
        slot.button = nullptr;
        return slot;
    }
    const eng::Sprite* free = level.getSlotFreeSign(tag);
    slot.holdsOrdinary = free && ScreenTaps::isDrawn(*free);
    const eng::Node* picture = slot.button->getNormalImage();
    // Greying is recognised by the tint of the button's picture: a red channel below 255 counts as
    // grey.
    const bool grey = picture && picture->getColor().r < 255;
    slot.usable = slot.button->isEnabled() && !grey;
    return slot;
}

std::optional<eng::Point> tapOn(const SlotSeen& slot) {
    if (!slot.button || !slot.usable) return std::nullopt;
    // A node's position is in its parent's coordinates, so the parent does the conversion.
    return slot.button->getParent()->convertToWorldSpace(slot.button->getPosition());
}

}  // namespace

Stone SlotTactics::wanted(eng::Point from, eng::Point target, const std::vector<eng::Point>& enemies) {
    const eng::Point line = target - from;
    const float length = lengthOf(line);
    // A target on the starting point gives no direction, and the division below would be by zero.
    if (length <= 0) return Stone::Ordinary;
    const eng::Point along = line * (1 / length);
    int inBurst = 0;
    int onLine = 0;
    for (const eng::Point enemy : enemies) {
        if (lengthOf(enemy - target) <= kBurst) ++inBurst;
        const eng::Point offset = enemy - from;
        // The dot product gives the distance along the shot, the cross product the distance to its
        // side. For a shot from (0, 0) at (0, 100), an enemy at (15, 300) is 300 ahead and 15
        // aside, so it counts although it stands beyond the target.
        const float ahead = offset.x * along.x + offset.y * along.y;
        const float aside = std::abs(offset.x * along.y - offset.y * along.x);
        if (ahead > 0 && aside <= kLineWidth) ++onLine;
    }
    // The cluster is tested first, so a thrown stone wins when both conditions hold.
    if (inBurst >= kCluster) return Stone::Thrown;
    if (onLine >= kLine) return Stone::Piercing;
    return Stone::Ordinary;
}

std::optional<eng::Point> SlotTactics::slotToTap(const GameWorldScene& level, const FieldSight& sight, eng::Point target) {
    const SlotSeen piercing = lookAt(level, GameWorldScene::kSlot1Tag);
    const SlotSeen thrown = lookAt(level, GameWorldScene::kSlot2Tag);
    // The slot that holds the ordinary stone has its own stone loaded.
    const Stone loaded = piercing.holdsOrdinary ? Stone::Piercing : thrown.holdsOrdinary ? Stone::Thrown : Stone::Ordinary;
    std::vector<eng::Point> enemies;
    for (const FieldSight::Enemy& enemy : sight.enemies) enemies.push_back(enemy.at);
    Stone want = wanted(sight.pad, target, enemies);
    const SlotSeen& wantedSlot = want == Stone::Piercing ? piercing : thrown;
    // A special stone whose slot cannot be tapped falls back to the ordinary one, which may in
    // turn mean putting back the special stone now loaded.
    if (want != Stone::Ordinary && !tapOn(wantedSlot)) want = Stone::Ordinary;
    if (want == loaded) return std::nullopt;
    // Back to the ordinary stone first; another special stone is loaded from there.
    if (loaded != Stone::Ordinary) return tapOn(loaded == Stone::Piercing ? piercing : thrown);
    // Only reached with the ordinary stone loaded and a special one wanted, so `wantedSlot` is the
    // right slot here even though it defaults to the thrown one above.
    return tapOn(wantedSlot);
}
