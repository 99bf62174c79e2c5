#pragma once
#include <string>

namespace eng {

class Sprite;
class SpriteFrame;

/// Where a widget's picture comes from: an image file, a frame of the sprite-frame cache, or
/// whichever of the two exists (the file first).
enum class PictureSource { FileOrFrame, File, Frame };

/// The picture as a frame (autoreleased); null for an empty name. A picture that cannot be
/// found is reported as a missing asset (one log line, counted) and gives null, so the widget
/// shows without it.
SpriteFrame* loadPicture(const std::string& name, PictureSource source);

/// Shows `frame` on the sprite, or empties the sprite for a null frame.
void showPicture(Sprite& sprite, SpriteFrame* frame);

}  // namespace eng
