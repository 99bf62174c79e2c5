#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Classes/data/Level_Info.h"
#include "Classes/hud/ClassSingleton.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/LevelResume.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class GameWorldLayer;
class GuideLayer;
class UIPopMission;
class WavePreview;
struct GuideInfo;

namespace eng {
class LabelAtlas;
class Menu;
class MenuItem;
class MenuItemSprite;
class Node;
class Ref;
class Scene;
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace eng

/// The screen of one level: the loading layer while the level builds (3 s after the scene is
/// shown, in one frame), then the level world with the HUD over it (gold, waves, the pause
/// button, drifting clouds, banners). It answers the level's messages and switches to the next
/// scene when a popup asks for it through `g_replaceWhichScene`. Design points, 480×800.
/// The first plays of chapter 1's first levels teach through lesson overlays
/// (GameWorldSceneGuide.cpp), level 3's third wave once the gold-mode booster, and every level
/// but a gold-mode run opens with its mission popup.
/// The item bar and the boosters are built here too (GameWorldSceneItems.cpp,
/// GameWorldSceneBlackHole.cpp, GameWorldSceneBoosters.cpp, GameWorldSceneReveals.cpp).
class GameWorldScene : public ClassSingleton<GameWorldScene> {
public:
    /// The level scene constructed last (cleared when it goes); popups reach the level through it.
    static GameWorldScene* g_GameWorldScene;
    /// A popup's request, acted on by the level's next frame: 0 restart this level, 1 start the
    /// level now stored in the profile, 2 or 3 back to the menus, -1 none.
    static int g_replaceWhichScene;
    /// Net gold change of this level outside gold mode.
    static int g_totelGoldNum;
    static int g_totelDiaNum;
    static int g_taskGoldNum;
    static int g_taskDiaNum;
    /// The wallet when a gold-mode run started.
    static int g_totelGoldModeNum;
    /// The running level is a gold-mode run.
    static bool m_isGoldMode;
    /// Double gold asked for, and the double-gold period running.
    static bool m_isdouble;
    static bool m_isdoubleGold;
    /// Whether the pause button (and the controls lessons gate) may be used.
    static bool g_isCanTouchBtn;
    /// Whether ink blots and bird flocks may appear.
    static bool isCanInk;
    /// Where the gold box stands (award boxes fly gold there), and where diamonds fly.
    static eng::Point m_gGdPoint;
    static eng::Point m_gDmPoint;

    /// Builds the scene a popup's request to go back to the menus leads to.
    using SceneFactory = eng::Scene* (*)();
    /// The menu scene unless a test puts a stand-in there (null: requests to go back to the
    /// menus are logged and ignored).
    static void setMenuSceneFactory(SceneFactory factory) { s_menuScene = factory; }

    bool init() override;
    ~GameWorldScene() override;

    // Loading sequence: 3 s after init `updateLoadOne`, then `updateLoad` every frame builds the
    // level (`initLoad`), removes the loading layer the frame after and stops.
    virtual void updateLoadOne(float dt);
    virtual void updateLoad(float dt);
    virtual void initLoad();
    /// Loading-screen frames: the text engine started, then the HUD's texts (a gold run: its clock)
    /// laid out once, so that the frame the level is built in finds its fonts and glyphs ready.
    void startTextsAhead(float dt);
    void layOutHudTextsAhead(float dt);
    virtual Level_Info getCurrentLevelInfo() const { return m_levelInfo; }
    virtual void setCurrentLevelInfo(Level_Info info) { m_levelInfo = std::move(info); }

    /// The scene switch a popup asked for (`g_replaceWhichScene`).
    void update(float dt) override;
    void onEnter() override;

    void register_messages();
    void unregister_messages();

    // Message handlers; the object is the message's.
    /// "change_waves": the wave that starts, shown and pulsed; the last one brings its banner.
    void msg_notify(eng::Ref* object);
    /// "gold_num_tag": adds the signed amount to the HUD and the wallet, never below 0.
    void change_gold_num(eng::Ref* object);
    /// "remuse_game": a popup closed; the level runs again.
    void remuse_game(eng::Ref* object);
    /// "lost_in_game": the Vorn is gone: the fail popup over the frozen level, once.
    void lost_in_game(eng::Ref* object);
    /// "timeup": the gold map's time ran out, the same as a loss.
    void msgNotify4TimeUp(eng::Ref* object);
    /// "show_game_scene_num": the level runs again and the chapter:level banner passes.
    void disply_game_scene_num(eng::Ref* object);

    /// Pushes the level's mission popup (not in a gold-mode run); play starts when it is confirmed.
    void showMission(float dt);
    /// Half-way to `showMission`: the mission popup built ahead, so the frame it opens in only
    /// takes the field's snapshot.
    void buildMissionAhead(float dt);

    // Lessons (GameWorldSceneGuide.cpp). The set-up runs once per level number, on its first
    // play in chapter 1; each step halts the enemies and shows one overlay (`GuideLayer`).
    void setUpLessons();
    /// Level 1, 5 s in: the pull lesson.
    void guidEvent1(float dt);
    /// Level 3: the shake lesson. Level 4: the birds come in. Level 5: the first ink blot.
    void guidEvent3(float dt);
    void guidEvent4(float dt);
    void guidEvent5(float dt);
    /// Level 1: watches for the second wave, then the pull-and-hold lesson 6 s later.
    void guidEvent10(float dt);
    void guidEvent11(float dt);
    /// Levels 2 and 6: the card that introduces dapang or tuhao.
    void event_1_2(float dt);
    void event_1_6(float dt);
    /// "userguide": one lesson step by its name.
    void userGuiderMsgNotity(eng::Ref* object);
    /// "userguidechange": a pull lesson is done; everything runs again and the enemies walk on
    /// one after another.
    void userGuideControlChange(eng::Ref* object);
    /// "guid3": the shake button may be tapped.
    void guid3(eng::Ref* object);
    // Hooks the item bar calls first from its taps: the lesson of that control ends when it is
    // pending (true then), and the tap goes on to work as usual.
    bool endShakeLesson();
    bool endStoneLesson(int slot);
    /// The ink of level 5's lesson is gone (from `remuse_game`): true when that ended a lesson.
    bool endInkLesson();
    /// The world layer's gold-mode lesson (level 3, third wave): the overlay lights the gold-mode
    /// button, which alone answers until it is tapped.
    void showGoldModeLesson();
    /// The gold-mode button's tap calls it first: true when it ended that lesson, whose enemies
    /// then walk on at once.
    bool endGoldModeLesson();
    /// The shake button takes taps or not (the item bar's; nothing until it is there).
    void setShakeButtonEnabled(bool enabled);
    /// The lesson overlay now shown, or null.
    GuideLayer* getGuideLayer() const;
    bool isStone1LessonPending() const { return m_guideStone1Pending; }
    bool isShakeLessonPending() const { return m_guideShakePending; }
    bool isInkLessonPending() const { return m_guideInkPending; }
    bool isStone2LessonPending() const { return m_guideStone2Pending; }

    /// Enables or disables the whole HUD menu.
    void set_menu_enable_true();
    void set_menu_enable_false();
    /// The banner of the last clearable object gone.
    void collactor_clear_up();
    /// One burst of two or three rows of clouds drifting right to left over 30 s.
    void fly_cloud();
    /// Copies the stone model file of `kind` (0 to 6) into `out`; other kinds leave it unchanged.
    static void getPath(int kind, char* out);
    /// Pushes `popup` in a new scene over a dimmed picture of the screen; the level stands
    /// still underneath until the popup scene is popped.
    static void pushOverSnapshot(eng::Node* popup);

    // The card game after a win (GameWorldSceneCards.cpp).
    /// "card_reward": a card dropped at a map point ("x", "y") glows there for 2 s, then waits
    /// by the gold box until the level ends.
    void addcard(eng::Ref* object);
    /// 3 s after a win with a card waiting: the level freezes and the card comes to the middle.
    void card_move_2_center(float dt);
    /// Three cards in the card's place show their faces, turn down, shuffle and may be chosen.
    void create_reward_card(eng::Node* card);
    void trun_card(eng::Node* card);
    void allow_choose_card(eng::Node* card);
    /// A card was chosen: the others fade away.
    void remove_cards();
    void remove_light();

    // Ends of action sequences: remove with clean-up, or only hide.
    void kill_node(eng::Node* node);
    void remove_from_parent(eng::Node* node);
    void kill_node2(eng::Node* node);

    // The item bar (GameWorldSceneItems.cpp): four tools and two special-stone slots in the HUD
    // menu. A tool with no count left does nothing; using one lowers its stored count.
    /// Freezes every enemy on stage for 10 s (`canMove` thaws them); the ice button rests meanwhile.
    void bing_dong();
    /// Ends a freeze (also when a shake fires): enemies move again, the ice and "?" buttons work.
    void canMove(float dt = 0);
    /// Shows the shake prompt and arms the world layer's shake for 5 s (`guidYYDel`).
    void skill_huangdong(eng::Ref* object = nullptr);
    void set_accelerometer_enabled(eng::Node* prompt);
    /// No shake came in time: the prompt goes and the controls come back (the tool stays used).
    /// The world layer unschedules it when a shake fires.
    void guidYYDel(float dt = 0);
    /// A heart flies from its button to the Vorn's life number and gives 3 life.
    void add_heart_logic(bool fromHeartButton);
    void add_heart_callback();
    /// Loads the slot's stone into the slingshot (`m_selectedSlot`).
    void change_stone();
    /// The waiting picture of stone `kind` (0, 4, 6) into `*out`, replacing it in its slot item.
    void change_button_image_by_idx(int kind, eng::Sprite** out);
    /// Every 1/60 s: the slots grey while the wallet cannot pay them, and a special stone that can
    /// no longer be paid goes back into its slot.
    void updateSpringBase(float dt);
    /// Every 3 s: the next tool pulses.
    void updateAC(float dt);
    /// "ItemEnableOK" / "ItemEnableFalse": both stone slots take taps again, or stop.
    void setItemEnableOK(eng::Ref* object);
    void setItemEnableFalse(eng::Ref* object);
    /// Stored count of the tool of `tag`; building the item bar stores 2 for a count never stored.
    int toolCount(int tag) const;

    // The black-hole item (GameWorldSceneBlackHole.cpp), from level 12 on: its button shows the
    // prompt (tag 790) and the scene takes the next touches, above the field. A tap on a "mapm"
    // tile drops the hole there and uses one item; a tap anywhere else shows a refusal and
    // waits for another; the button again puts the prompt away. One hole at a time.
    void tapBlackHole();
    /// The prompt is up, waiting for the tap that places the hole.
    bool isBlackHolePromptShown() const;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Item reveals of the first plays (GameWorldSceneReveals.cpp): a cloud burst, then the item.
    void daoju_visible();
    void daoju_visible2();
    void daoju_visible3();
    void stone_visible();
    void stone_2_visible();

    // Boosters (GameWorldSceneBoosters.cpp): double gold for 30 s, and a 20-s gold-mode run.
    virtual void init_BuyBtnMenu();
    void menu_callbackD(eng::MenuItem* sender);
    void menu_callbackgold(eng::MenuItem* sender);
    /// What the explanation popup's OK button starts.
    void startDoubleGold();
    void startGoldMode();
    void timeCountDown(float dt);
    void timeCountDownGoldMode(float dt);
    void popGlod();
    bool isDoubleGoldRunning() const { return m_isdoubleGold; }
    /// This scene was a gold-mode run and its 20 s are over.
    bool isGoldRunOver() const { return m_isGoldRunOver; }
    eng::LabelAtlas* getDoubleGoldLabel() const { return m_doubleGoldLabel; }
    eng::LabelAtlas* getGoldModeLabel() const { return m_goldModeLabel; }

    // Play aids (GameWorldScenePlayAids.cpp).
    /// The fast-forward button: ×2 on or off, kept in the save.
    void toggleSpeed();
    /// The first tap on an enemy kind in a level shows its card over the frozen field; later taps
    /// and taps during a lesson show nothing. True when the card was shown.
    bool showEnemyCardOnce(int enemyId);
    /// The coming wave under the wave plate; null in a gold-mode run or before the level is built.
    WavePreview* getWavePreview() const { return m_wavePreview; }
    /// Where a resumed run started from (the map's resume badge); empty for a run from the start.
    const std::optional<ResumePoint>& getResumePoint() const { return m_resumeFrom; }
    eng::MenuItemSprite* getSpeedButton() const { return m_speedItem; }

    GameWorldLayer* getWorldLayer() const { return m_worldLayer.get(); }
    int getGoldNum() const { return m_goldNum; }
    /// The wave the HUD shows and the number of waves of the level.
    int getShownWave() const { return m_shownWave; }
    int getWaveTotal() const { return m_waveTotal; }
    /// The plate the wave numbers stand on; null in a gold-mode run.
    eng::Sprite* getWavePlate() const { return m_wavePlate; }
    /// The box that shows the gold; dropped cards wait beside it.
    eng::Sprite* getGoldBox() const { return m_goldBox; }
    /// The Vorn died or the time ran out in this level.
    bool isLost() const { return m_isLost; }
    /// "C-L" of the level, "gold" in a gold-mode run; empty until the level is built.
    std::string getLevelName() const;
    int getLoadStep() const { return m_loadStep; }
    int getUseToolCount() const { return m_useToolCount; }
    /// The "?" tool has rolled and waits for its second tap; what it rolled (0 shake, 1 ice, 2 heart).
    bool isRolling() const { return m_isRolling; }
    int getRolledItem() const { return m_rolledItem; }
    eng::Menu* getHudMenu() const { return m_hudMenu; }
    /// The count drawn on the tool of `tag` (shake, "?", heart, ice); null for any other tag.
    eng::LabelAtlas* toolLabel(int tag) const;
    /// The "free" sign a stone slot (`kSlot1Tag` or `kSlot2Tag`) shows while it holds the ordinary stone.
    eng::Sprite* getSlotFreeSign(int tag) const { return tag == kSlot1Tag ? m_slot1Free : m_slot2Free; }

    // Tags and z-orders of the scene's children.
    static constexpr int kLoadLayerTag = 123;
    static constexpr int kLoadLayerZ = 999999;
    static constexpr int kHudMenuTag = 8;
    static constexpr int kHudMenuZ = 20;
    static constexpr int kPauseItemTag = 10;
    static constexpr int kSpeedItemTag = 12;
    static constexpr int kWorldZ = 9;
    static constexpr int kGoldBoxZ = 10;
    static constexpr int kHudLabelZ = 11;
    static constexpr int kCloudZ = 999;
    static constexpr int kBannerZ = 99999999;
    static constexpr int kClearUpZ = 99999;
    static constexpr int kDroppedCardTag = 10011;
    static constexpr int kCardZ = 9999999;
    static constexpr int kFirstRewardCardTag = 190;
    static constexpr int kCardGlowBackTag = 193;
    static constexpr int kCardGlowFrontTag = 194;
    static constexpr int kCardGlowZ = 9999998;
    static constexpr int kSlot1Tag = 15;
    static constexpr int kShakeTag = 17;
    static constexpr int kRandomTag = 18;
    static constexpr int kSlot2Tag = 19;
    static constexpr int kHeartTag = 211;
    static constexpr int kIceTag = 331600;
    static constexpr int kHeidongTag = 212;
    static constexpr int kBlackHolePromptZ = 9999999;
    /// The note that a tap fell where no black hole may go.
    static constexpr int kBlackHoleRefusalTag = 792;
    /// The scene hears touches before the field (0) and the ink (-30), after the menus.
    static constexpr int kBlackHoleTouchPriority = -40;
    static constexpr int kShakePromptTag = 180;
    static constexpr int kShakePromptZ = 9999999;
    static constexpr int kItemCountZ = 21;
    /// What the mystery tool costs when none is left.
    static constexpr int kRandomPrice = 2000;
    static constexpr float kLoadDelay = 3.0f;
    static constexpr float kSwitchFadeSeconds = 0.62f;
    static constexpr float kMissionDelay = 1.0f;

protected:
    GameWorldScene();
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    static SceneFactory s_menuScene;

    void init_menu();
    void init_ui();
    void addGoldDisplay();
    void addWaveDisplay();
    void buildWorld();
    /// Says on screen that the level's world could not be built.
    void showUnbuiltLevelNote();
    void startClouds();
    void menu_callback(eng::MenuItem* sender);
    void showPause();
    void showWave(int wave);
    void showLastWaveBanner();
    void showGold();
    void resumeLevel();
    void switchScene();
    // Lesson helpers (GameWorldSceneGuide.cpp).
    bool isLessonLevel(int level) const;
    void lockForLesson();
    void showGuide(const GuideInfo& info);
    void removeGuide();
    void endTappedLesson(bool& pending);
    void showStoneCard(const char* picture, int valueTag);
    eng::Point slingshotPoint() const;
    eng::Point slotPoint(int slot) const;
    float vornTop() const;
    eng::Point shakeCountPoint() const;
    eng::Point goldModeButtonPoint() const;
    /// Everything a lesson locked answers again and the halted enemies walk on at once.
    void releaseFromLesson();
    /// The slingshot, the stone slots and the shake button answer again.
    void giveControlsBack();
    bool isGoldModeLessonPending() const;
    // The two cloud timers (every 6 s and every 20 s): two selectors, since one selector is
    // scheduled once.
    void fly_cloud_often(float dt);
    void fly_cloud_seldom(float dt);

    // Item bar helpers (GameWorldSceneItems.cpp).
    void addItemBar();
    eng::MenuItemSprite* addItem(const char* picture, bool isFrame, int tag);
    void placeTools();
    void placeTool(eng::MenuItemSprite* item, eng::LabelAtlas* label, int place);
    /// The level's first play (its lesson flag still set).
    bool isFirstPlay() const;
    /// Tools stand in places one ice button wide.
    static eng::Size toolPlaceSize();
    /// The centre of tool place `place` (design points): two to a row at the left edge, from the
    /// top of the waiting stones up: 0 and 1 lowest, kRandomPlace beside 2, kBlackHolePlace on top.
    static eng::Point toolPlace(int place);
    static constexpr int kRandomPlace = 3;
    static constexpr int kBlackHolePlace = 4;
    void addStoneSlots();
    void addSlot(int shownKind, eng::Point position, eng::LabelAtlas** costLabel, eng::Sprite** costBg,
                 eng::Sprite** free, eng::Point labelLift);
    void showSlot(int tag, int content);
    void tapTool(int tag);
    bool useTool(int tag);
    void tapRandom();
    void tapSlot(int tag);
    int costOfKind(int kind) const;
    void greySlot(eng::MenuItemSprite* slot, int shownKind);
    void setToolEnabled(eng::MenuItemSprite* item, bool enabled);
    eng::MenuItemSprite* toolItem(int tag) const;
    void showCounts();
    // Black-hole helpers (GameWorldSceneBlackHole.cpp).
    /// Where the black-hole button stands: above the first tool's place.
    eng::Point blackHoleItemPlace() const;
    void placeBlackHoleItem();
    void revealBlackHoleItem();
    void showBlackHolePrompt();
    void hideBlackHolePrompt();
    void showBlackHoleRefusal(eng::Point at);

    eng::MenuItemSprite* m_shakeItem = nullptr;
    eng::MenuItemSprite* m_heartItem = nullptr;
    eng::MenuItemSprite* m_iceItem = nullptr;
    eng::MenuItemSprite* m_randomItem = nullptr;
    eng::MenuItemSprite* m_slot1Item = nullptr;
    eng::MenuItemSprite* m_slot2Item = nullptr;
    eng::LabelAtlas* m_shakeCountLabel = nullptr;
    eng::LabelAtlas* m_heartCountLabel = nullptr;
    eng::LabelAtlas* m_iceCountLabel = nullptr;
    eng::LabelAtlas* m_randomCountLabel = nullptr;
    eng::MenuItemSprite* m_heidongItem = nullptr;
    eng::LabelAtlas* m_heidongCountLabel = nullptr;
    eng::Point m_firstSlotPos;
    int m_dapangCost = 0;
    int m_tuhaoCost = 0;
    int m_slot1Kind = 4;
    int m_slot2Kind = 6;
    int m_slot1LoadKind = 4;
    int m_slot2LoadKind = 6;
    // Right of the slingshot's right arm, clear of it.
    eng::Point m_slot1Pos{292, 70};
    eng::Point m_slot2Pos{400, 70};
    eng::LabelAtlas* m_slot1CostLabel = nullptr;
    eng::LabelAtlas* m_slot2CostLabel = nullptr;
    eng::Sprite* m_slot1CostBg = nullptr;
    eng::Sprite* m_slot2CostBg = nullptr;
    eng::Sprite* m_slot1Free = nullptr;
    eng::Sprite* m_slot2Free = nullptr;
    int m_selectedSlot = 0;
    int m_pendingSwapSlot = -1;
    bool m_isRolling = false;
    int m_rolledItem = 0;
    int m_pulseIndex = 0;

    // Reveal helpers (GameWorldSceneReveals.cpp).
    void scheduleItemReveal();
    void runAfter(float seconds, std::function<void()> step);
    void cloudBurst(eng::Point where);
    void revealTool(eng::MenuItemSprite* item, eng::LabelAtlas* label, eng::Point where, bool enabled);
    void shiftTool(eng::MenuItemSprite* item, eng::LabelAtlas* label, int toPlace);

    // Play-aid helpers (GameWorldScenePlayAids.cpp).
    void addSpeedButton();
    void addWavePreview();
    void refreshWavePreview();
    void takeResumePoint();
    eng::MenuItemSprite* m_speedItem = nullptr;
    WavePreview* m_wavePreview = nullptr;
    std::optional<ResumePoint> m_resumeFrom;

    // Booster helpers (GameWorldSceneBoosters.cpp).
    void beginDoubleGoldPeriod();
    void tapBooster(const ProfileKeys::BoolKey& explainKey, int guideId, void (GameWorldScene::*start)());
    eng::MenuItemSprite* addBooster(const char* picture, eng::Point position, const char* glowFormat,
                                    eng::Point glowPosition, eng::Sprite** glow, void (GameWorldScene::*tap)(eng::MenuItem*));
    eng::MenuItemSprite* m_doubleGoldItem = nullptr;
    eng::LabelAtlas* m_doubleGoldLabel = nullptr;
    eng::Sprite* m_doubleGoldGlow = nullptr;
    eng::MenuItemSprite* m_goldModeItem = nullptr;
    eng::LabelAtlas* m_goldModeLabel = nullptr;
    eng::Sprite* m_goldModeGlow = nullptr;
    eng::Menu* m_boosterMenu = nullptr;
    bool m_isGoldRunOver = false;

    Level_Info m_levelInfo;
    eng::RefPtr<GameWorldLayer> m_worldLayer;
    eng::RefPtr<UIPopMission> m_missionAhead;
    int m_loadStep = 0;
    int m_chapter = 0;
    int m_level = 0;
    int m_goldNum = 0;
    eng::Sprite* m_goldBox = nullptr;
    eng::LabelAtlas* m_goldLabel = nullptr;
    int m_waveTotal = 0;
    int m_shownWave = 0;
    eng::LabelAtlas* m_waveLabel = nullptr;
    eng::LabelAtlas* m_waveTotalLabel = nullptr;
    eng::Sprite* m_wavePlate = nullptr;
    eng::Sprite* m_lastWaveSprite = nullptr;
    eng::RefPtr<eng::SpriteBatchNode> m_cloudBatch;
    eng::Menu* m_hudMenu = nullptr;
    int m_useToolCount = 0;
    bool m_isLost = false;
    bool m_messagesRegistered = false;
    bool m_guideStone1Pending = true;
    bool m_guideShakePending = true;
    bool m_guideInkPending = true;
    bool m_guideStone2Pending = true;
};
