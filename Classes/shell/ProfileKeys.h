#pragma once
#include <cstdio>
#include <string>

/// Every key of the persistent profile, with its type and the default a reader passes when the
/// key is missing. Code names keys only through these constants so that no key is spelt twice.
/// Families are printf formats completed with the numbers named beside them.
namespace ProfileKeys {

struct IntKey {
    const char* name;
    int defaultValue;
};

struct BoolKey {
    const char* name;
    bool defaultValue;
};

/// A text value; missing reads as "".
struct StringKey {
    const char* name;
};

/// Completes a family's format with its number(s).
inline std::string formatKey(const char* format, int first, int second = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

/// A key per number ("stone%d" with a slot number).
struct IntKeyFamily {
    const char* format;
    int defaultValue;
    std::string name(int number) const { return formatKey(format, number); }
};

struct BoolKeyFamily {
    const char* format;
    bool defaultValue;
    /// `second` only for the two-number family "Lv%d_%d".
    std::string name(int first, int second = 0) const { return formatKey(format, first, second); }
};

// Settings.
/// The language the player chose, "zh" or "en"; missing: the system's language.
inline constexpr char kLanguage[] = "language";

// Wallet.
inline constexpr IntKey kUserGold{"user_gold_tag", 0};
inline constexpr IntKey kUserDiamond{"user_diamond_tag", 0};

// Level being played and progress.
/// Chapter of the level being played; the map screen always stores 1.
inline constexpr IntKey kSceneNumber{"tag4thenumofscene", 0};
/// Level number inside the chapter, 1 to 16.
inline constexpr IntKey kGameNumber{"tag4thenumofgame", 0};
/// Number of levels open on the map, 1 to 16.
inline constexpr IntKey kOpenLevelCount{"tNumGK", 1};
/// With the level number: best star rating won there, 0 = never won.
inline constexpr IntKeyFamily kLevelStars{"GKZJ%d", 0};
/// With the level number and the goal 0, 1 or 2: that bonus goal has been reached and paid.
inline constexpr BoolKeyFamily kLevelBonusGoal{"Lv%d_%d", false};
/// A level has been won at least once.
inline constexpr BoolKey kIsOpenLevel{"isOpenLevel", false};
/// Highest level number a chapter has.
inline constexpr int kLastLevel = 16;

// Stones, slots and roles.
/// With the slot number 0 to 9: upgrade level of that stone. Readers that pass no default read 0.
inline constexpr IntKeyFamily kStoneLevel{"stone%d", 1};
/// Stone placed in the first and the second HUD slot; kNoStone when none is chosen.
inline constexpr int kNoStone = -9;
inline constexpr IntKey kLeftSlot{"Lid", kNoStone};
inline constexpr IntKey kRightSlot{"Rid", kNoStone};
/// With the role number: the role is ticked for the level. Role selection passes true in one
/// place and false in another; this is the reading of an untouched profile elsewhere.
inline constexpr BoolKeyFamily kIsSelectBullet{"isSelectBullect%d", false};
inline constexpr BoolKey kOpenRole1{"openRole1", false};
inline constexpr BoolKey kOpenRole2{"openRole2", false};

// Items owned. The HUD reads 2 when it builds its item buttons (kHudItemDefault) and the ice
// item 3 in its per-frame refresh (kHudIceRefreshDefault); every other reader passes 0.
inline constexpr int kHudItemDefault = 2;
inline constexpr int kHudIceRefreshDefault = 3;
inline constexpr IntKey kShakeItems{"num_of_huangdong", 0};
inline constexpr IntKey kMysteryItems{"num_of_wenhao", 0};
inline constexpr IntKey kHeartItems{"num_of_shengMing", 0};
inline constexpr IntKey kIceItems{"num_of_bingDong", 0};
inline constexpr IntKey kHeidongItems{"num_of_heidong", 0};
/// Big-stone specials owned; the level scene raises it to 1 whenever it is below 1.
inline constexpr IntKey kDapangItems{"num_of_dapang", 0};

// Tutorial and one-time hints.
/// With the level number: that level's lesson is still due.
inline constexpr BoolKeyFamily kFirstGuide{"firstGuid%d", true};
inline constexpr BoolKey kIsFirstWinGuide{"isFirstWinGuide", true};
/// With the step 0 to 5 of the hint chain from the first win to role selection.
inline constexpr BoolKeyFamily kIsFirstInTheWinGuide{"isFirstInTheWinGuide%d", false};
inline constexpr BoolKey kIsFirstInThe3GK3Bo{"isFirstInThe3GK3Bo", true};
inline constexpr BoolKey kIsGoldModeGuide{"isGoldModeGuide", true};
inline constexpr BoolKey kIsDoubleGoldGuide{"isDoubleGoldGuide", true};
inline constexpr BoolKey kFirstLianJiShowMeg{"FirstLianJiShowMeg", false};

// Settings and first run.
/// True means the sound is off.
inline constexpr BoolKey kSoundOff{"tag4sound", false};
/// Skill selector of the level scene's stone switch, cycling 1, 2, 3.
inline constexpr IntKey kChangeBulletSkill{"tag4ChangeBulletSkill", 0};
/// The main menu offers its send box; the menu reads it with the Java side's `isOpenSend` answer
/// as the default, and a completed send stores false.
inline constexpr BoolKey kIsInfo{"isInfo", false};
/// Levels run at twice the speed (the HUD's fast-forward button, `--speed 2`).
inline constexpr BoolKey kFastForward{"fastForward", false};
/// The level run that can be resumed, written whole at each wave start (see LevelResume).
inline constexpr StringKey kResumeRun{"resumeRun"};
/// With the enemy id: its card has been shown once in a level.
inline constexpr BoolKeyFamily kEnemyCardSeen{"enemyCardSeen%d", false};
/// The first-run database set-up has run.
inline constexpr BoolKey kNotFirstEnterGame{"notFirstEnterGame", false};

}  // namespace ProfileKeys
