/*
 * Turns a popup number into a newly created popup and hands it to SnapshotTools to be pushed.
 */
#include "Classes/menus/PopLayer.h"

#include "Classes/hud/GuidePopLayer.h"
#include "Classes/hud/PauseGameLayer.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/shell/SnapshotTools.h"
#include "engine/base/Log.h"

void PopLayer::popScene(int type) {
    eng::Node* popup = nullptr;
    switch (type) {
    case kRoleSelect: popup = SelectRoleLayer::create(); break;
    case kPause: popup = PauseGameLayer::create(); break;
    case kBoosterHelp: popup = GuidePopLayer::create(); break;
    default: break;
    }
    // Still null for an unknown type; then nothing is pushed.
    if (popup) SnapshotTools::getInstance()->pushScene(popup);
}
