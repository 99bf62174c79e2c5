#pragma once
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class ClippingNode;
class Sprite;

/// Which end of the bar stays filled as the percentage drops.
enum class LoadingBarDirection { Left, Right };

/// A progress bar: its picture cut to the percentage, filled from the left (or the right). The
/// widget takes the picture's size.
class LoadingBar : public Widget {
public:
    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, int percent = 100,
                              PictureSource source = PictureSource::FileOrFrame);
    bool init() override;

    void loadTexture(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);
    /// Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setDirection(LoadingBarDirection direction);
    LoadingBarDirection getDirection() const { return m_direction; }

protected:
    void onSizeChanged() override;

private:
    ClippingNode* m_clip = nullptr;  // child, holding the sprite
    Sprite* m_sprite = nullptr;
    int m_percent = 100;
    LoadingBarDirection m_direction = LoadingBarDirection::Left;
};

}  // namespace eng
