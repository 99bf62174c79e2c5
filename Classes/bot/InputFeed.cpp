/*
 * Turns each `InputEvent` into the matching call on the engine's touch, keypad or accelerometer
 * dispatcher, or on the application. Two things are remembered between calls: whether the finger
 * is down, and the last tilt, which `frameStarted` sends again while it is not level.
 */
#include "Classes/bot/InputFeed.h"

#include "engine/core/Director.h"
#include "engine/events/Accelerometer.h"
#include "engine/events/AccelerometerDelegate.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/platform/Application.h"

void InputFeed::deliver(const InputEvent& event) {
    eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
    const eng::Point point(event.x, event.y);
    switch (event.kind) {
        case InputEvent::Kind::Down:
            m_touchDown = true;
            touches.dispatchBegan(kTouchId, point);
            break;
        case InputEvent::Kind::Move:
            touches.dispatchMoved(kTouchId, point);
            break;
        case InputEvent::Kind::Up:
            m_touchDown = false;
            touches.dispatchEnded(kTouchId, point);
            break;
        case InputEvent::Kind::Back:
            eng::KeypadDispatcher::shared().dispatchBackClicked();
            break;
        case InputEvent::Kind::Tilt:
            m_tiltX = event.x;
            m_tiltY = event.y;
            // Sent at once, even for (0, 0): `frameStarted` skips a level tilt, so this is the one
            // sample that reports it.
            sendTilt(event.frame);
            break;
        case InputEvent::Kind::Background:
            // The touch is cancelled before the application is told, and the flag is then cleared
            // so that a second Background cancels nothing.
            if (m_touchDown) touches.dispatchCancelled(kTouchId, eng::Point());
            m_touchDown = false;
            if (eng::Application* application = eng::Application::shared()) application->enterBackground();
            break;
        case InputEvent::Kind::Foreground:
            if (eng::Application* application = eng::Application::shared()) application->enterForeground();
            break;
    }
}

void InputFeed::frameStarted(int frame) {
    if (m_tiltX != 0 || m_tiltY != 0) sendTilt(frame);
}

// Samples are stamped with game time, not the clock, so a replay feeds the same samples.
void InputFeed::sendTilt(int frame) const {
    eng::Acceleration acceleration{};
    acceleration.x = m_tiltX;
    acceleration.y = m_tiltY;
    // With an interval of 1/60 second, frame 120 is stamped 2 seconds.
    acceleration.timestamp = frame * eng::Director::shared().getAnimationInterval();
    eng::Accelerometer::shared().dispatch(acceleration);
}
