#include "engine/ui/Picture.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"

namespace eng {

SpriteFrame* loadPicture(const std::string& name, PictureSource source) {
    if (name.empty()) return nullptr;
    switch (source) {
        case PictureSource::File:
            return SpriteFrame::createWithFile(name);
        case PictureSource::Frame:
            return SpriteFrameCache::shared().spriteFrameByName(name);
        case PictureSource::FileOrFrame:
            break;
    }
    if (SpriteFrameCache::shared().hasSpriteFrame(name) && !FileUtils::shared().isFileExist(name))
        return SpriteFrameCache::shared().spriteFrameByName(name);
    // Neither a frame nor a file: the picture's loader names it, in the same line as the screen
    // code that asks for the same file, so the file is named once.
    return SpriteFrame::createWithFile(name);
}

void showPicture(Sprite& sprite, SpriteFrame* frame) {
    if (frame) {
        sprite.setDisplayFrame(frame);
    } else {
        sprite.setTexture(nullptr);
    }
}

}  // namespace eng
