/*
 * Answers the game's platform requests on a desktop. Info and exit requests end in a modal page
 * that is built in full, pushed as a scene, and popped by the button chosen, whose action runs
 * last. The mute flag lives in the user defaults store, where the sound query reads it back
 * inverted. Locale lookup and quitting go straight to SDL, with no state kept here.
 */
#include "host/desktop/DesktopServices.h"

#include <SDL.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameVersion.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/SnapshotTools.h"
#include "engine/base/Log.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/io/UserDefault.h"

namespace {

// A desktop setting, not part of the game's profile vocabulary.
const char* const kMutedKey = "desktop_muted";
const char* const kFont = "sans";
const char* const kCredits[] = {"Design, code and art: the Vorn team", "Made with SDL, Box2D and SQLite"};

constexpr float kPanelWidth = 400;
constexpr float kPanelHeight = 360;
constexpr float kButtonWidth = 140;
constexpr float kButtonHeight = 56;
// Pages sit above everything the game shows and hear touches before any of its layers.
constexpr int kPageTouchPriority = -100000;

struct PageButton {
    std::string caption;
    std::function<void()> action;  // runs after the page has closed
};

/// A modal page pushed over a dimmed, frozen picture of the game, like the game's own popups: a
/// panel with a title, lines of text and a row of buttons. Every touch goes to the page; the back
/// key acts as the last button.
class DesktopPage : public eng::Layer {
public:
    // Needs at least one button: a touch outside the buttons does nothing, so an empty list would
    // leave no way to close the page.
    static void show(const std::string& title, const std::vector<std::string>& lines, std::vector<PageButton> buttons) {
        DesktopPage* page = eng::createAutoreleased<DesktopPage>();
        page->build(title, lines, std::move(buttons));
        SnapshotTools::getInstance()->pushScene(page);
    }

    bool init() override {
        if (!eng::Layer::init()) return false;
        setTouchPriority(kPageTouchPriority);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }

    bool onTouchBegan(eng::Touch*) override { return true; }

    void onTouchEnded(eng::Touch* touch) override {
        // The release point decides, not where the touch began, so sliding off a button cancels
        // it. The loop returns straight after choose(), which may have let go of this page.
        for (std::size_t i = 0; i < m_buttonNodes.size(); ++i)
            if (m_buttonNodes[i]->getBoundingBox().containsPoint(touch->getLocation())) return choose(i);
    }

    void keyBackClicked() override { choose(m_buttons.size() - 1); }

private:
    void build(const std::string& title, const std::vector<std::string>& lines, std::vector<PageButton> buttons) {
        m_buttons = std::move(buttons);
        const eng::Size screen = eng::Director::shared().getWinSize();
        const eng::Point panelOrigin((screen.width - kPanelWidth) / 2, (screen.height - kPanelHeight) / 2);
        eng::ColorLayer* panel = eng::ColorLayer::create(eng::Color4B{38, 52, 74, 255}, kPanelWidth, kPanelHeight);
        panel->setPosition(panelOrigin);
        addChild(panel, 1);

        // Heights above the panel's bottom edge: title at 312, text lines at 256, 222, 188 and so
        // on, buttons from 24 to 80. Nothing wraps or scrolls, so a seventh line, at 52, would
        // land among the buttons.
        float y = panelOrigin.y + kPanelHeight - 48;
        addText(title, 32, y);
        y -= 56;
        for (const std::string& line : lines) {
            addText(line, 20, y);
            y -= 34;
        }

        // Two buttons make 2 * 140 + 24 = 304, so on a screen 480 wide they start at x = 88 and
        // 252.
        const float rowWidth = m_buttons.size() * kButtonWidth + (m_buttons.size() - 1) * 24;
        float x = (screen.width - rowWidth) / 2;
        for (const PageButton& button : m_buttons) {
            eng::ColorLayer* box = eng::ColorLayer::create(eng::Color4B{220, 170, 60, 255}, kButtonWidth, kButtonHeight);
            box->setPosition(x, panelOrigin.y + 24);
            addChild(box, 2);
            // Kept in the same order as m_buttons, because onTouchEnded passes the index of the
            // box hit to choose().
            m_buttonNodes.push_back(box);
            addText(button.caption, 24, panelOrigin.y + 24 + kButtonHeight / 2, x + kButtonWidth / 2);
            x += kButtonWidth + 24;
        }
    }

    // A negative x stands for the middle of the screen.
    void addText(const std::string& text, float size, float y, float x = -1) {
        eng::Label* label = eng::Label::create(text, kFont, size);
        if (!label) return;
        label->setPosition(x < 0 ? eng::Director::shared().getWinSize().width / 2 : x, y);
        addChild(label, 3);
    }

    void choose(std::size_t index) {
        // The first choice wins; a second touch or back key must not pop another scene.
        if (m_closed || index >= m_buttons.size()) return;
        m_closed = true;
        // Copied to the stack because popping the scene may destroy this page along with
        // m_buttons. No member may be used after the pop.
        std::function<void()> action = m_buttons[index].action;
        eng::Director::shared().popScene();
        if (action) action();
    }

    std::vector<PageButton> m_buttons;
    std::vector<eng::Node*> m_buttonNodes;  // children; the page owns them
    bool m_closed = false;
};

void showInfoPage(const std::string& title, const std::string& line) {
    std::vector<std::string> lines{line, std::string("Version ") + gameVersion()};
    lines.insert(lines.end(), std::begin(kCredits), std::end(kCredits));
    // A null action means the button only closes the page.
    DesktopPage::show(title, lines, {{"Close", nullptr}});
}

}  // namespace

std::string DesktopServices::systemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::string();
    // SDL ends the list with an entry whose language is null, so an empty list gives an empty
    // string. A language without a country stays bare, such as "en".
    std::string locale = locales[0].language ? locales[0].language : "";
    if (!locale.empty() && locales[0].country) locale += std::string("_") + locales[0].country;
    // One call frees the whole list, strings included, so the text must be copied before it.
    SDL_free(locales);
    return locale;
}

void DesktopServices::saveMuted(bool muted) {
    eng::UserDefault::shared().setBoolForKey(kMutedKey, muted);
    eng::UserDefault::shared().flush();
}

bool DesktopServices::isMuted() { return eng::UserDefault::shared().getBoolForKey(kMutedKey, false); }

void DesktopServices::moreGame() { showInfoPage("More games", "More games from us are on the way."); }

void DesktopServices::aboutGame() { showInfoPage("About Vorn", "Defend the Vorn with your slingshot."); }

void DesktopServices::exitGame() { showExitDialog("Vorn", "Leave the game?"); }

void DesktopServices::sendText() {
    eng::log("DesktopServices: would send \"I am defending the Vorn! (version %s)\"", gameVersion());
    sendInfoYes(*GameDirector::sharedDirector()->getProfileConfig());
}

bool DesktopServices::isOpenVoice() { return !isMuted(); }

void DesktopServices::showExitDialog(const std::string& title, const std::string& message) {
    // "No" stands last so that the back key declines.
    DesktopPage::show(title, {message}, {{"Yes", [] { exitApp(); }}, {"No", nullptr}});
}

void DesktopServices::exitHost() {
    // SDL copies the event into its queue, so a local will do. This returns at once, and the quit
    // takes effect when the host's loop reads the event.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}
