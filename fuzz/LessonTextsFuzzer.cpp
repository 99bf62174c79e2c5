// The texts of the lessons and missions, as their popups show them. An input whose first byte is
// even is the text of the level's first mission (a row of the mission table), shown on the
// mission popup; an odd one is the layout of the booster lesson's popup, which places its line
// of text on the layout's board (the second bit picks the booster). Each popup is drawn once.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/data/DBUtils.h"
#include "Classes/data/MissionManager.h"
#include "Classes/data/SqlDatabase.h"
#include "Classes/hud/GuidePopLayer.h"
#include "Classes/hud/UIPopMission.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "fuzz/FuzzInput.h"

namespace {

void showMission(const std::string& text) {
    MissionManager::sharedManager()->create_mission_table();
    SqlDatabase(DBUtils::missionDatabasePath())
        .run("insert into mission_info values(2, ?, 1, 1, 'kill_enemy', 'equal', '10', 20, 'false', 'false')", {text});
    if (UIPopMission* popup = UIPopMission::create()) vorn::fuzz::FuzzInput::draw(*popup);
}

void showLesson(const std::uint8_t* data, std::size_t size, int booster) {
    vorn::fuzz::FuzzInput::write(data, size, "ui/UI_NEW_JiaoXue_1.json");
    GuidePopLayer::guideId = booster;
    if (GuidePopLayer* popup = GuidePopLayer::create()) vorn::fuzz::FuzzInput::draw(*popup);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const bool ready = [] {
        vorn::fuzz::FuzzInput::searchFolderFirst();
        GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
        profile.setIntByTag(ProfileKeys::kSceneNumber.name, 1);
        profile.setIntByTag(ProfileKeys::kGameNumber.name, 1);
        return true;
    }();
    (void)ready;
    if (data[0] % 2 == 0) {
        showMission(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        showLesson(data + 1, size - 1, (data[0] >> 1) % 2 ? GuidePopLayer::kGoldMode : GuidePopLayer::kDoubleGold);
    }
    eng::AutoreleasePool::shared().drain();
    vorn::fuzz::FuzzInput::removeFiles();
    return 0;
}
