#pragma once
#include "Classes/hud/ClassSingleton.h"

namespace eng {
class Menu;
class Sprite;
class Widget;
}  // namespace eng

/// The main menu: the start button over the jumping start picture, the settings fan (sound,
/// achievements, more games, help, about), the exit button and, when the Java side offers it,
/// the send box. Built from "ui/fengmian.json"; 480×800 design points scaled to the window.
/// The back key asks the Java side whether to quit.
class UIMyLayer : public ClassSingleton<UIMyLayer> {
public:
    bool init() override;
    /// Switches the sound: resumes the music and stores "tag4sound" false, or pauses it and
    /// stores true; the sound button shows the new state.
    virtual void setVoice();
    void keyBackClicked() override;

    bool isFanOpen() const { return m_isFanOpen; }
    /// Whether the send box is there (the Java side offers sending) and ticked.
    bool hasSendBox() const { return m_sendMark != nullptr; }
    bool isSendChecked() const { return m_isSendChecked; }

    // Tags of the layout's buttons.
    static constexpr int kStartTag = 0;
    static constexpr int kSoundTag = 10;
    static constexpr int kAchievementsTag = 11;
    static constexpr int kMoreTag = 12;
    static constexpr int kHelpTag = 13;
    static constexpr int kAboutTag = 14;
    static constexpr int kFanTag = 15;
    static constexpr int kFanButtonCount = 5;
    /// Where the fan buttons stand when it is open (sound first) and where they fold to.
    static constexpr float kFanOpenY[kFanButtonCount] = {398, 323, 264, 195, 127};
    static constexpr float kFanClosedY = 62;
    static constexpr float kFanSeconds = 0.1f;

protected:
    UIMyLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void setUpButtons(eng::Widget* root);
    void addStartPicture();
    void startMusic();
    void showSoundState();
    void addExitButton();
    /// The language button at the top right: switches between Chinese and English.
    void addLanguageButton();
    static void switchLanguage();
    void addSendBox();
    void flipSendBox();
    void pressStart(eng::Widget* button);
    void startGame();
    void openHelp();
    void switchFan();

    eng::Widget* m_fanButtons[kFanButtonCount] = {};
    eng::Widget* m_soundButton = nullptr;
    eng::Sprite* m_startPicture = nullptr;
    eng::Sprite* m_sendMark = nullptr;
    bool m_isFanOpen = false;
    bool m_isSendChecked = false;
};
