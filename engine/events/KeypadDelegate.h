#pragma once

namespace eng {

/// Receives the hardware keys of a phone: back and menu.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace eng
