#pragma once
#include "Classes/bot/InputEvent.h"

/// Hands timed input to the game the way a phone would: touches to the touch dispatcher (one
/// finger), the back key to the keypad dispatcher, tilts to the accelerometer and focus changes
/// to the application. The host's mouse and keys, a replayed script and the bot all go through
/// it, so each reaches the game by the same road.
class InputFeed {
public:
    /// Delivers one event now. A tilt is held: `frameStarted` repeats it every frame until a
    /// tilt of (0, 0) levels the phone again. Going to the background lifts a finger that is down.
    void deliver(const InputEvent& event);
    /// Called once at the start of every frame, before its events: repeats a held tilt.
    void frameStarted(int frame);
    bool isTouchDown() const { return m_touchDown; }

    /// The finger's touch id.
    static constexpr int kTouchId = 0;

private:
    void sendTilt(int frame) const;

    bool m_touchDown = false;
    float m_tiltX = 0;
    float m_tiltY = 0;
};
