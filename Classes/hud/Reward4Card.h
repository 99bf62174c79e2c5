#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/events/TouchDelegate.h"
#include "engine/graphics/Sprite.h"

/// One of the three cards of the card game after a win, a child of the level scene (design
/// points). It shows its back or its face ("card/card_reward0.png" to "card_reward5.png"). While
/// it may be chosen, a touch that begins and ends on it chooses it (it turns up and moves to the
/// middle, and the others fade away); a second one collects it: it fades out, its reward is paid,
/// and its removal resumes the level and brings the win popup ("remuse_game" and "vorn_end").
/// Touches at priority -150, swallowed once taken.
class Reward4Card : public eng::Sprite, public eng::TouchDelegate {
public:
    /// A card showing its back; null when the back picture is missing.
    static Reward4Card* creatCard();

    void setRewad_Image_Name(const std::string& face) { m_rewardImageName = face; }
    const std::string& getRewardImageName() const { return m_rewardImageName; }
    /// Stands the card at a point of its parent.
    void setLocation(eng::Point point) { setPosition(point); }
    /// Turns the card over (face up if it showed the back, else down); `grow` swells it while it
    /// turns. Takes 0.5 s.
    void card_trun_animation(bool grow);
    /// The end of a turn: the other picture, same size, and the card visible again.
    void card_trun_over();
    /// Fades out over 1 s, then leaves its parent.
    void card_fade_out();
    void card_remove_from_parent();
    /// End of an action sequence: removes `node` with clean-up.
    void removeNode(eng::Node* node);

    void setCanChoose(bool canChoose) { m_canChoose = canChoose; }
    bool canChoose() const { return m_canChoose; }
    bool isChosen() const { return m_isChosen; }
    bool isFaceUp() const { return m_isFaceUp; }
    bool canCollect() const { return m_canCollect; }
    /// Whether leaving its parent ends the card game (true but for the cards not chosen).
    void setPostOnRemove(bool post) { m_postOnRemove = post; }
    /// Pays what `face` gives; an unknown face gives nothing.
    static void payReward(const std::string& face);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    static constexpr int kTouchPriority = -150;
    static constexpr int kFlipZ = 9999999;

protected:
    Reward4Card() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    bool contains(eng::Touch* touch) const;
    void choose();
    void collect();
    void showPicture(const std::string& picture);

    bool m_canChoose = false;
    bool m_isChosen = false;
    std::string m_rewardImageName;
    bool m_isFaceUp = false;
    bool m_canCollect = true;
    bool m_postOnRemove = true;
};
