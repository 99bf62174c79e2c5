#pragma once
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Changes the target's opacity from its value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    bool init(float seconds, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    /// Opacity the fade starts from, given the target's current one.
    virtual std::uint8_t startOpacity(std::uint8_t current) const { return current; }

private:
    std::uint8_t m_end = 255;
    std::uint8_t m_start = 255;
};

}  // namespace eng
